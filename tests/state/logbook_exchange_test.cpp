// logbook_exchange_test.cpp: the logbook goes out beside an exported save,
// named after it, and comes in with the save it was exported with; a save
// imported alone, or with a logbook that cannot be read, starts the imported
// colony's logbook afresh; the logbook it replaces is kept.
#include "state/logbook_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_classes.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "state/colony_state.h"
#include "state/save_exchange.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// The .dat extension gives way to .logbook.json, and a name without an extension has it appended.
// A bare ".dat" counts as a name with no extension, so it stays whole and becomes
// ".dat.logbook.json".
TEST(LogbookExchange, ItsFileIsNamedAfterTheSaves) {
  EXPECT_EQ(logbookBeside("/home/me/Downloads/generation-ship-2025-01-31.dat"),
            "/home/me/Downloads/generation-ship-2025-01-31.logbook.json");
  EXPECT_EQ(logbookBeside("/picked-save"), "/picked-save.logbook.json");
  EXPECT_EQ(logbookBeside(".dat"), ".dat.logbook.json");
}

// Plays both ends of a transfer in one process: exportAColony leaves a save and its logbook in the
// outside directory, then importAfterAnotherColony replaces the live colony and imports that file
// over it.
class LogbookExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The colony outlives each World, so it is put back both here and in TearDown; otherwise one
    // test's star and indices would reach the next.
    resetColonyToNewGame();
    dir = freshTestDirectory();
    outside = freshTestDirectory();
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = dir;
    world = std::make_unique<World>(desc);
    runner = std::make_unique<Runner>(*world, 1.0f / 60.0f, out);
    runner->execute("scene GenerationShip");
    runner->execute("frames 1");
  }
  void TearDown() override { resetColonyToNewGame(); }
  Logbook& logbook() { return world->session().logbook(); }
  // A colony at Alnilam, exported with its logbook of two stars.
  std::string exportAColony() {
    colony().ship.indexDoSistema = colony().ship.maisUmIndex = 2;
    colony().ship.nomeDoSistema = "Alnilam";
    logbook().voyage.stars = {"Rigel", "Alnilam"};
    logbook().voyage.landings = 4;
    // The save has to be written first, because the copy is made from playerInfo.dat on disk and
    // not from the live colony.
    runner->execute("save");
    const TransferOutcome copy = copySaveInto(dir + "/playerInfo.dat", outside, 0);
    EXPECT_EQ(copy.news, TransferNews::Copied);
    std::string reason;
    // copy.detail is the path the save was copied to, so the logbook takes its name from the copy
    // in the outside directory.
    EXPECT_TRUE(exportLogbookBeside(world->session(), copy.detail, reason)) << reason;
    return copy.detail;
  }
  // Another colony here, with a logbook of its own, then the import.
  std::string importAfterAnotherColony(const std::string& file) {
    resetColonyToNewGame();
    logbook() = {};
    logbook().voyage.stars = {"Rigel"};
    // The exported logbook never sets deaths, so the 9 marks this one: it should turn up in the
    // backup and not in the imported logbook.
    logbook().voyage.deaths = 9;
    runner->execute("save");
    ::testing::internal::CaptureStderr();
    // Only the import runs under the capture, so a caller counting lines sees none from the
    // preceding save.
    runner->execute("import " + file);
    return ::testing::internal::GetCapturedStderr();
  }

  std::string dir, outside;
  // Members are destroyed in reverse order: the runner, which was given the world and this stream,
  // goes before both.
  std::ostringstream out;
  std::unique_ptr<World> world;
  std::unique_ptr<Runner> runner;
};

TEST_F(LogbookExchangeTest, TheLogbookComesInWithItsSave) {
  const std::string file = exportAColony();
  ASSERT_TRUE(fs::exists(logbookBeside(file)));
  EXPECT_EQ(fs::path(logbookBeside(file)).parent_path(), fs::path(file).parent_path());
  importAfterAnotherColony(file);
  EXPECT_EQ(colony().ship.indexDoSistema, 2);
  EXPECT_EQ(logbook().voyage.stars, (std::vector<std::string>{"Rigel", "Alnilam"}));
  EXPECT_EQ(logbook().voyage.landings, 4);
  std::string problem;
  const std::optional<Logbook> kept = parseLogbook(readFile(dir + "/logbook.json.bak"), problem);
  ASSERT_TRUE(kept) << problem;
  EXPECT_EQ(kept->voyage.deaths, 9) << "the logbook it replaced is kept";
  EXPECT_EQ(parseLogbook(readFile(dir + "/logbook.json"), problem), logbook()) << "and the new one stored";
}

TEST_F(LogbookExchangeTest, ASaveAloneOrWithADamagedLogbookStartsItsLogbookAfresh) {
  const std::string file = exportAColony();
  // Both rounds import the same exported save. The first deletes its logbook, and the second
  // writes a damaged one under the same name.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a damaged logbook" : "no logbook");
    // This is well-formed JSON with an array for the voyage, so it is the content that gets
    // refused and not the syntax. The temporary stream closes at the end of the statement, which
    // puts the text on disk before the import.
    if (damaged) std::ofstream(logbookBeside(file)) << "{\"voyage\": []}";
    else fs::remove(logbookBeside(file));
    const std::string err = importAfterAnotherColony(file);
    // A missing logbook is normal and passes silently; an unreadable one is reported in a single
    // line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), damaged ? 1 : 0) << err;
    EXPECT_EQ(colony().ship.indexDoSistema, 2) << "the save came in all the same";
    // The one star is the imported save's own, not the Rigel of the colony it replaced nor the two
    // stars of the exported logbook.
    EXPECT_EQ(logbook().voyage.stars, std::vector<std::string>{"Alnilam"}) << "from where the colony is";
    EXPECT_EQ(logbook().voyage.deaths, 0);
  }
}

}  // namespace
}  // namespace gs::test
