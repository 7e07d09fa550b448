// runner_save_test.cpp: the runner's save and load commands drive the save manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/world.h"
#include "runner/runner.h"
#include "state/colony_state.h"

namespace gs::test {
namespace {

TEST(RunnerSaveTest, SaveThenLoadRestoresTheColonyState) {
  resetColonyToNewGame();
  const std::string dir = ::testing::TempDir() + "/runner-save";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WorldDesc desc;
  desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/game_scenes";
  desc.dataDirectory = dir;
  World world(desc);
  std::ostringstream out, err;
  Runner runner(world, 1.0f / 60.0f, out);
  std::istringstream script(
      "scene SaveRoom\n"
      "set SpaceShipManager.rawResources[3] 12.5\n"
      "save\n"
      "set SpaceShipManager.rawResources[3] 0\n"
      "load\n"
      "expect SpaceShipManager.rawResources[3] 12.5\n");
  EXPECT_EQ(runner.run(script, "save.gs", err), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(dir + "/playerInfo.dat"));
  resetColonyToNewGame();
}

}  // namespace
}  // namespace gs::test
