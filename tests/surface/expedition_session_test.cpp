// expedition_session_test.cpp: whole expeditions played by runner scripts on a shipped
// star-system scene, checked against the save file they leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/file_io.h"
#include "game_classes.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "system_scenes.h"

namespace gs {
namespace {

// Plays complete expeditions from landing to the return aboard, then compares the colony in memory
// with the record on disk. A script drives the world through the runner at 60 frames per second
// and does its own checks on the way; afterwards the test reads the save file back. The script has
// to run past the delay between the return or death and the save, or there is no new record to
// compare.
class Expedition : public SystemScenesTest {
 protected:
  Expedition() : SystemScenesTest(5) {}

  // Plays a script; fails the test with the runner's messages when it does not pass.
  void play(const std::string& script) {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after play
    // still run. The runner's messages are attached to explain the first failure.
    std::ostringstream out, err;
    Runner runner(*world_, 1.0f / 60.0f, out);
    std::istringstream in(script);
    ASSERT_EQ(runner.run(in, "expedition.gs", err), 0) << err.str() << out.str();
  }

  // The record in the save file.
  PlayerData saved() {
    // These checks are not fatal: if the file cannot be read or parsed, the caller gets a default
    // record and its own comparisons go on from there.
    std::vector<std::uint8_t> bytes;
    std::string reason;
    PlayerData data;
    EXPECT_TRUE(readWholeFile((dataDir_ / "playerInfo.dat").string(), kMaxSaveFileBytes, bytes, reason)) << reason;
    EXPECT_TRUE(readSaveStream(bytes, data, reason)) << reason;
    return data;
  }
};

TEST_F(Expedition, LandWalkToADepositCollectAndReturnWithTheHoldSaved) {
  play(
      "set SpaceShipManager.bodySelection 1\n"
      "scene Rigel\n"
      "expect SpaceShipManager.resourcesQuant[1] 65\n"
      "expect Player.health 10.1\n"
      "frames 1\n"
      "# Rigel I: the carbon deposit lies at (5, 2), gains below 4, science below 3\n"
      "press Player.DireitaTrue\n"
      "run 1\n"
      "press Player.DireitaFalse\n"
      "frames 1\n"
      "expect CollectResources.valorColetavel 4\n"
      "expect CollectResources.dadoCValorColetavel 3\n"
      "press Player.ColetarCarbono\n"
      "press Player.ColetarCarbono\n"
      "press Player.ColetarCarbono\n"
      "press Player.ColetarDadosCientificos\n"
      "frames 1\n"
      "expect Player.buttonClicked false\n"
      "press Player.ReturnToGenerationShip\n"
      "expect Player.health 1000\n"
      "run 2.1\n");
  EXPECT_EQ(world_->currentScene(), "GenerationShip");
  const std::vector<float> hold = colony().ship.rawResources;
  // Gains are random, from 1 to 3 carbon a press, so three presses give 3 to 9. The save is
  // therefore compared with the hold in memory, not with fixed numbers.
  EXPECT_GE(hold[Carbono], 3.0f);
  EXPECT_LE(hold[Carbono], 9.0f);
  EXPECT_GE(hold[DadosCientificos], 1.0f);
  // Carbon is the only cargo collected, and science data does not count toward cargo.
  EXPECT_EQ(colony().ship.resourcesQuant[Carga], hold[Carbono]);
  const PlayerData data = saved();
  EXPECT_EQ(data.rawResourcesSave, hold);
  EXPECT_EQ(data.resourcesQuantSave[Carga], hold[Carbono]);
  EXPECT_EQ(data.resourcesQuantSave[Populacao], 75.0f);
}

// The stocks are set after the first frame on the surface, so landing costs do not touch them. A
// health of 0.5 already counts as dead: one frame later materials are gone, science is halved from
// 9 to 4.5 and the enemy count is zero. The save also shows one colonist fewer, 75 to 74.
TEST_F(Expedition, TheAstronautDiesAndTheHoldIsLost) {
  play(
      "set SpaceShipManager.bodySelection 2\n"
      "scene Rigel\n"
      "frames 1\n"
      "set SpaceShipManager.rawResources[0] 40\n"
      "set SpaceShipManager.rawResources[3] 12\n"
      "set SpaceShipManager.rawResources[6] 9\n"
      "set Spawner.maximo 3\n"
      "set Player.health 0.5\n"
      "frames 1\n"
      "expect Player.moveSpeed 0\n"
      "expect Spawner.maximo 0\n"
      "expect SpaceShipManager.rawResources[0] 0\n"
      "expect SpaceShipManager.rawResources[6] 4.5\n"
      "run 2.1\n");
  EXPECT_EQ(world_->currentScene(), "GenerationShip");
  const PlayerData data = saved();
  EXPECT_EQ(data.rawResourcesSave, (std::vector<float>{0, 0, 0, 0, 0, 0, 4.5f}));
  EXPECT_EQ(data.resourcesQuantSave[Populacao], 74.0f);
  EXPECT_EQ(data.maximoSave, 0);
}

}  // namespace
}  // namespace gs
