// ship_test_support.h: a World playing the shipped ship scene for the ship
// tests: seeded, with a temporary data directory (so the scene's save manager
// writes a file the tests can read back) and stand-in star-system scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/world.h"
#include "ship/space_ship_manager.h"
#include "state/colony_state.h"
#include "state/player_data.h"

namespace gs::test {

class ShipSceneTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

 public:
  // Plays the shipped scenes, star systems included, instead of the stand-ins.
  void useShippedScenes();
  // Loads the ship scene now, as at a program start without a save file.
  void loadShip();
  void step(int frames = 1);
  // Steps whole frames until `seconds` of game time have passed.
  void run(float seconds);
  // Presses a public operation of the ship controller.
  void press(const std::string& operation, std::optional<int> arg = std::nullopt);

  SpaceShipManager& ship() const;
  GameObject& object(const std::string& name) const;
  bool shown(ObjectRef ref) const;
  bool shownByName(const std::string& name) const { return object(name).activeSelf(); }
  std::string text(LabelRef ref) const;
  std::string textOf(const std::string& name) const { return std::string(world_->labelText(object(name))); }
  int plays(SoundRef ref) const;
  // Plays of buttomSounds[item].
  int soundPlays(int item) const { return plays(ship().buttomSounds[item]); }
  std::vector<int> allSoundPlays() const;

  // The record in the save file, if there is one.
  std::optional<PlayerData> savedFile() const;
  // Removes the save file, so the next save shows as a new file.
  void forgetSave() const;

  ShipState& s() const { return colony().ship; }

  std::string dataDir_;
  std::string scenesDir_;
  std::unique_ptr<World> world_;
};

}  // namespace gs::test
