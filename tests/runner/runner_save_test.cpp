// runner_save_test.cpp: the runner's save and load commands drive the save manager;
// its import brings in a save file as the save file card does.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <sstream>

#include "game_classes.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/save_test_support.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

// Plays `script` on the game's own classes over the test scenes (or the shipped ones)
// in a fresh data directory; `out` gets what it printed.
int play(const char* dirName, const std::string& script, std::string& err, std::string* out = nullptr,
         bool shippedScenes = false) {
  // The colony state outlives the World that plays on it, so it is put back to a new game before
  // the script and again after it. Without the first reset a script would start from what an
  // earlier test left, and without the second it would leave its own changes to the next one.
  resetColonyToNewGame();
  const std::string dir = ::testing::TempDir() + "/" + dirName;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WorldDesc desc;
  desc.classes = &gameClasses();
  if (!shippedScenes) desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/game_scenes";
  desc.dataDirectory = dir;
  World world(desc);
  std::ostringstream printed, errors;
  Runner runner(world, 1.0f / 60.0f, printed);
  std::istringstream in(script);
  // The name given here is what the runner puts before the line number in its errors, which is why
  // tests look for "save.gs:3: " at the start of err.
  const int status = runner.run(in, "save.gs", errors);
  err = errors.str();
  if (out) *out = printed.str();
  resetColonyToNewGame();
  return status;
}

TEST(RunnerSaveTest, SaveThenLoadThroughTheScenesManagerRestoresTheColonyState) {
  std::string err;
  // The value is set to 0 between save and load, so the 12.5 expected at the end can come only
  // from the file and not from state left in memory.
  EXPECT_EQ(play("runner-save",
                 "scene SaveRoom\n"
                 "set SpaceShipManager.rawResources[3] 12.5\n"
                 "save\n"
                 "set SpaceShipManager.rawResources[3] 0\n"
                 "load\n"
                 "expect SpaceShipManager.rawResources[3] 12.5\n",
                 err),
            0)
      << err;
}

TEST(RunnerSaveTest, WithoutAManagerOneIsCreatedAsAtProgramStart) {
  std::string err;
  EXPECT_EQ(play("runner-save-created",
                 "scene Empty\n"
                 "set SpaceShipManager.language \"Portuguese\"\n"
                 "save\n"
                 "set SpaceShipManager.language \"English\"\n"
                 "load\n"
                 "expect SpaceShipManager.language \"Portuguese\"\n",
                 err),
            0)
      << err;
}

TEST(RunnerSaveTest, ASetThatTheSaveCouldNotHoldIsRefusedAndUndone) {
  // The string alone is as long as the largest file a load accepts, so a save that also carries
  // the other fields must exceed it. The other two cases exceed their types instead: 1e39 is above
  // the largest 32-bit float, about 3.4028e38, and 4294967296 is 2^32, too large for a 32-bit int.
  const std::string huge(kMaxSaveFileBytes, 'x');
  const struct {
    std::string line;
    const char* fault;
  } cases[] = {
      {"set SpaceShipManager.counter 1e39", "within the range of a 32-bit float"},
      {"set SpaceShipManager.language \"" + huge + "\"", "larger than the 1048576 bytes that a load reads"},
      {"set SpaceShipManager.maxResourcesQuant[1] 4294967296", "expected array of int"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    std::string err;
    EXPECT_EQ(play("runner-save-refused",
                   "scene SaveRoom\nsave\n" + c.line + "\nexpect SpaceShipManager.language \"English\"\n", err),
              2);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The refused set is the script's third line, after scene and save. The failure text is
    // cut to 200 characters because one of the cases has a line of a megabyte.
    EXPECT_EQ(err.rfind("save.gs:3: ", 0), 0u) << err.substr(0, 200);
    EXPECT_NE(err.find(c.fault), std::string::npos) << err.substr(0, 200);
  }
  // What the save can hold is set as before, and the file written holds it.
  std::string err;
  // 3.4028234e38 lies just inside the range of a 32-bit float, so it is accepted where 1e39 was
  // refused. The counter is zeroed before the load for the same reason as above: the value must
  // come back from the file.
  EXPECT_EQ(play("runner-save-refused",
                 "scene SaveRoom\nset SpaceShipManager.counter 3.4028234e38\n"
                 "set SpaceShipManager.language \"" + std::string(1000, 'y') + "\"\nsave\n"
                 "set SpaceShipManager.counter 0\nload\nexpect SpaceShipManager.counter 3.4028234e38\n",
                 err),
            0)
      << err;
}

TEST(RunnerSaveTest, ImportBringsInAGoodSaveAndSaysWhyItRefusesAnother) {
  const std::string files = ::testing::TempDir() + "/runner-import-files";
  std::filesystem::create_directories(files);
  const std::vector<std::uint8_t> good = writeSaveStream(capturePlayerData(changedColony()));
  writeBytes(files + "/good.dat", good);
  // The damaged file is the first 100 bytes of the good one, so it begins as a real save does and
  // then stops short.
  writeBytes(files + "/damaged.dat", std::span(good).first(100));
  std::string err, out;
  ::testing::internal::CaptureStderr();
  // Status 0 shows that a refused import does not stop the script. The second expect, after the
  // damaged file, shows that the refusal left the colony of the first import in place.
  EXPECT_EQ(play("runner-import",
                 "scene GenerationShip\n"
                 "import " + files + "/good.dat\n"
                 "expect SpaceShipManager.nomeDoSistema \"Alnitak\"\n"
                 "import " + files + "/damaged.dat\n"
                 "expect SpaceShipManager.nomeDoSistema \"Alnitak\"\n"
                 "scene?\n",
                 err, &out, true),
            0)
      << err;
  const std::string faults = ::testing::internal::GetCapturedStderr();
  // The colony being played was saved first, and is the backup.
  EXPECT_EQ(out.substr(0, out.find('\n')), "import=imported with backup: playerInfo.dat.bak");
  // The search may start no later than the first character of the second output line, and the
  // match must be exactly there, so the second line has to begin with the damaged verdict.
  EXPECT_EQ(out.rfind("import=damaged: ", out.find('\n') + 1), out.find('\n') + 1) << out;
  EXPECT_NE(out.find("scene=GenerationShip"), std::string::npos) << out;
  // The detailed reason goes to the process's stderr, captured around play, and not to the
  // runner's own error stream in err.
  EXPECT_NE(faults.find("cannot import " + files + "/damaged.dat"), std::string::npos) << faults;
}

}  // namespace
}  // namespace gs::test
