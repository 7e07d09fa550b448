// select_body_test.cpp: a star-system scene keeps only the chosen body, refills
// health and starts the live-enemy count afresh.
#include "ship/select_body.h"

#include <gtest/gtest.h>

#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {
namespace {

// One row of the parameter table: the choice made on the map, counted from 1, and the name of the
// body that should survive it.
struct Choice {
  int bodySelection;
  const char* kept;  // null: every body goes
};

class SelectBodyTest : public ::testing::TestWithParam<Choice> {};

TEST_P(SelectBodyTest, KeepsEntryBodySelectionMinusOneRefillsHealthAndCountsNoEnemies) {
  resetColonyToNewGame();
  // Starts from a count other than zero, so that the 0 expected below can only come from the
  // scene's start.
  colony().spawner.maximo = 21;
  colony().ship.bodySelection = GetParam().bodySelection;
  colony().player.maxHealth = 12.5f;
  colony().player.health = 3.0f;
  WorldDesc desc;
  desc.classes = &gameClasses();
  desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/surface";
  desc.dataDirectory = ::testing::TempDir();
  World world(desc);
  world.loadSceneNow("Landing");
  // Health and the enemy count are already set when the load returns, whereas the unchosen bodies
  // vanish only after the step that follows.
  EXPECT_EQ(colony().player.health, 12.5f);
  EXPECT_EQ(colony().spawner.maximo, 0);
  world.step(1.0f / 60.0f);
  for (const char* name : {"BodyA", "BodyB", "BodyC"}) {
    const GameObject* body = world.findByName(name);
    // The null test must come first, since building a std::string from a null pointer is
    // undefined.
    const bool kept = GetParam().kept && std::string(name) == GetParam().kept;
    EXPECT_EQ(body != nullptr, kept) << name;
    if (kept) {
      EXPECT_TRUE(body->activeInHierarchy());
    }
  }
  // The colony state outlives the world, so it is put back for whichever test runs next.
  resetColonyToNewGame();
}

// Choice 2 keeps entry 2 - 1 = 1, BodyB. Choices 0, -1 and 4 give entries -1, -2 and 3, all
// outside the three bodies, so nothing is kept.
INSTANTIATE_TEST_SUITE_P(Choices, SelectBodyTest,
                         ::testing::Values(Choice{1, "BodyA"}, Choice{2, "BodyB"}, Choice{3, "BodyC"},
                                           Choice{0, nullptr}, Choice{4, nullptr}, Choice{-1, nullptr}));

}  // namespace
}  // namespace gs
