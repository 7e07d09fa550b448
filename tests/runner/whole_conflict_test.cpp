// whole_conflict_test.cpp: the headless runner plays a whole riot on the
// shipped scenes (tests/runner/whole_conflict.script): the outbreak, landings
// on a body with a nest, 20 hostiles shot down, the stocks restored and the
// colony calmed, with the save file holding the calm colony.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/file_io.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

TEST(WholeConflict, OutbreakLandingsTwentyKillsAndTheCalm) {
  const std::string dir = freshTestDirectory();
  const std::string output = dir + "/runner.out";
  const std::string command = std::string(GS_EXECUTABLE) + " --headless --seed 5 --data-dir " + dir + " --script " +
                              GS_TEST_SOURCE_DIR + "/runner/whole_conflict.script > " + output + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string text = readFile(output);
  ASSERT_EQ(status, 0) << text;
  // One return to the ship after each landing, the last with the twentieth kill.
  std::size_t landings = 0;
  for (std::size_t at = text.find("scene=GenerationShip"); at != std::string::npos;
       at = text.find("scene=GenerationShip", at + 1))
    ++landings;
  EXPECT_GE(landings, 2u) << text;
  EXPECT_NE(text.find("NPC.inimigosMortos=20"), std::string::npos) << text;

  std::vector<std::uint8_t> bytes;
  std::string reason;
  PlayerData saved;
  ASSERT_TRUE(readWholeFile(dir + "/playerInfo.dat", kMaxSaveFileBytes, bytes, reason)) << reason;
  ASSERT_TRUE(readSaveStream(bytes, saved, reason)) << reason;
  EXPECT_FALSE(saved.populationIsInConflictSave);
  EXPECT_EQ(saved.inimigosMortosSave, 0);
  EXPECT_EQ(saved.maximoSave, 0);
  EXPECT_EQ(saved.counterSave, 0.0f);
}

}  // namespace
}  // namespace gs::test
