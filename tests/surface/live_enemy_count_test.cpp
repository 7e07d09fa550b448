// live_enemy_count_test.cpp: Spawner.maximo counts the creatures alive in the
// current star-system scene, so neither a peaceful stay nor creatures left
// behind on a return can starve a later conflict of spawns, even through the
// save file.
#include <gtest/gtest.h>

#include <filesystem>

#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "system_scenes.h"

namespace gs {
namespace {

class LiveEnemyCount : public SystemScenesTest {
 protected:
  LiveEnemyCount() : SystemScenesTest(3) {}

  // Lands on Rigel II, whose nest lies 23 units from the landing site, in a suit
  // that outlasts its radiation and the enemies' shots.
  void landOnRigelII() {
    colony().ship.bodySelection = 2;
    colony().player.maxHealth = 1000.0f;
    world_->loadSceneNow("Rigel");
  }
  void run(float seconds, float dt = 0.25f) {
    for (float t = 0; t < seconds; t += dt) world_->step(dt);
  }
  // Returns to the ship: "Returning" saves 2 s after the button.
  void returnToShip() {
    ASSERT_TRUE(world_->call(*world_->findBehaviour(*world_->classes().find("Player")), "ReturnToGenerationShip"));
    run(2.5f);
    ASSERT_EQ(world_->currentScene(), "GenerationShip");
  }
  // Forgets the colony state, so that the next scene's save manager reads it back from the file alone.
  void restartProgram() { resetColonyToNewGame(); }
  int enemies() {
    std::vector<ObjectRef> found;
    world_->findAllWithTag("Enemy", found);
    return static_cast<int>(found.size());
  }
};

// Peaceful spawns remove themselves at once without lowering the count, so ten
// minutes push it to 21 and the return saves that. The next landing, in a
// conflict, still sees the nest spawn in its first frame.
TEST_F(LiveEnemyCount, APeacefulStayNoLongerStarvesTheNextConflict) {
  landOnRigelII();
  run(600.0f);
  EXPECT_EQ(colony().spawner.maximo, 21);
  returnToShip();
  EXPECT_EQ(colony().spawner.maximo, 21);
  colony().ship.populationIsInConflict = true;  // the colony rises while the ship waits
  ASSERT_NE(GameManager::gm, nullptr);
  GameManager::gm->Save();
  restartProgram();
  landOnRigelII();
  ASSERT_TRUE(colony().ship.populationIsInConflict) << "read back from the save";
  EXPECT_EQ(colony().spawner.maximo, 0) << "counted before the spawners' first frame";
  const int placed = enemies();
  world_->step(1.0f / 60.0f);
  EXPECT_EQ(colony().spawner.maximo, 1);
  EXPECT_EQ(enemies(), placed + 1);
}

// Creatures spawned in a conflict and left behind on a return stay counted in
// the save, but they are not in the next landing's scene.
TEST_F(LiveEnemyCount, CreaturesLeftBehindAreNotCountedOnTheNextLanding) {
  colony().ship.populationIsInConflict = true;
  landOnRigelII();
  run(60.0f);
  // Three spawns, at 0, 25 and 50 s, less whatever the allies shot down.
  ASSERT_GT(colony().spawner.maximo, 0);
  ASSERT_GT(enemies(), 0);
  returnToShip();
  restartProgram();
  landOnRigelII();
  ASSERT_TRUE(colony().ship.populationIsInConflict) << "read back from the save";
  EXPECT_EQ(colony().spawner.maximo, 0);
}

}  // namespace
}  // namespace gs
