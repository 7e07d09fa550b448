// player_status_test.cpp: the status labels, buttons and the repair of negative stock.
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace gs {
namespace {

using PlayerStatus = SurfaceTest;

TEST_F(PlayerStatus, WritesTheNineLabels) {
  ShipState& s = colony().ship;
  // The first six add up to 128.75, the same as the cargo set below, so the cargo label reads
  // alike whether or not the frame sums the stocks again. Stocks keep their fractions except the
  // seventh, which is cut to whole units like the cargo and the health: 7.9 shows as 7.
  s.rawResources = {12.0f, 12.5f, 0.0f, 3.25f, 1.0f, 100.0f, 7.9f};
  s.resourcesQuant[Carga] = 128.75f;
  s.maxResourcesQuant[Carga] = 150;
  colony().player.health = 9.7f;
  frames(1);
  const char* expected[] = {"12", "12.5", "0", "3.25", "1", "100", "7", "128/150", "9"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(text(numbered("L", i)), expected[i]) << "label " << i;
}

TEST_F(PlayerStatus, NegativeStockIsRepairedInTheFrame) {
  ShipState& s = colony().ship;
  s.resourcesQuant[Energia] = -5.0f;
  // The cargo must come from the repaired stocks: 4 + 0 + 1 = 5. Summing before the repair would
  // give 3.
  s.rawResources = {4.0f, -2.0f, 1.0f, 0, 0, 0, 0};
  frames(1);
  EXPECT_EQ(s.resourcesQuant[Energia], 0.0f);
  EXPECT_EQ(s.rawResources[Agua], 0.0f);
  EXPECT_EQ(s.resourcesQuant[Carga], 5.0f);
}

// 10.999 truncates to 10 and stays as it is, while 11.0 truncates to 11 and is set to 10.1. That
// value truncates to 10 again, so a capped health is left alone from then on.
TEST_F(PlayerStatus, HealthCapComparesTheTruncatedHealth) {
  struct Case {
    float health, after;
  } cases[] = {{10.999f, 10.999f}, {11.0f, 10.1f}, {11.2f, 10.1f}, {10.1f, 10.1f}};
  for (const Case& c : cases) {
    colony().player.health = c.health;
    frames(1);
    EXPECT_FLOAT_EQ(colony().player.health, c.after) << c.health;
  }
}

TEST_F(PlayerStatus, FireButtonsShowDuringAConflictOrWhenForcedOn) {
  struct Case {
    bool conflict, ativado, shown;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const Case& c : cases) {
    colony().ship.populationIsInConflict = c.conflict;
    player().ativado = c.ativado;
    frames(1);
    EXPECT_EQ(obj("B0").activeSelf(), c.shown);
    EXPECT_EQ(obj("B1").activeSelf(), c.shown);
  }
}

// The limit is strict: at exactly 15 the button shows. The astronaut stands at the origin, so x is
// the distance.
TEST_F(PlayerStatus, ReturnButtonHidesWithAnEnemyCloserThan15DuringAConflict) {
  GameObject& enemy = world().createObject("Foe");
  enemy.tag = "Enemy";
  struct Case {
    float x;
    bool conflict, shown;
  } cases[] = {{14.9f, true, false}, {15.0f, true, true}, {14.9f, false, true}};
  for (const Case& c : cases) {
    enemy.localPosition = {c.x, 0, 0};
    colony().ship.populationIsInConflict = c.conflict;
    frames(1);
    EXPECT_EQ(obj("B2").activeSelf(), c.shown) << c.x << " " << c.conflict;
    // One entry after every frame shows that the enemy was found and that the list does not grow
    // from frame to frame.
    ASSERT_EQ(player().inimigos.size(), 1u);
  }
}

}  // namespace
}  // namespace gs
