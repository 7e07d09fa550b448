// player_fate_test.cpp: contact damage, death and the return to the ship.
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace gs {
namespace {

using PlayerFate = SurfaceTest;

// Each case reloads the scene, because a death changes the astronaut's tag and would carry over
// into the next case. The health is set after the load and judged in the one frame that follows:
// 1.0 keeps "Player", 0.99 already gives "Dead".
TEST_F(PlayerFate, DiesBelowOneButNotAtOne) {
  struct Case {
    float health;
    bool dies;
  } cases[] = {{1.0f, false}, {0.99f, true}, {-0.5f, true}};
  for (const Case& c : cases) {
    world().loadSceneNow("SurfaceBase");
    colony().player.health = c.health;
    frames(1);
    EXPECT_EQ(astronaut().tag, c.dies ? "Dead" : "Player") << c.health;
  }
}

TEST_F(PlayerFate, DeathLosesTheHoldAndLoadsTheShip2SecondsLater) {
  ShipState& s = colony().ship;
  s.rawResources = {12.0f, 3.0f, 1.0f, 2.0f, 5.0f, 6.0f, 7.0f};
  // The first six stocks make 12 + 3 + 1 + 2 + 5 + 6 = 29; the seventh does not count as cargo.
  // Death empties those six and halves the seventh, 7 to 3.5.
  AtualizarCarga();
  colony().spawner.maximo = 4;
  colony().player.health = 0.5f;
  frames(1);
  EXPECT_EQ(s.rawResources, (std::vector<float>{0, 0, 0, 0, 0, 0, 3.5f}));
  EXPECT_EQ(s.resourcesQuant[Carga], 29.0f);  // not recomputed here
  EXPECT_EQ(s.resourcesQuant[Populacao], 74.0f);
  EXPECT_EQ(colony().spawner.maximo, 0);
  EXPECT_EQ(colony().player.health, 0.0f);
  EXPECT_EQ(player().moveSpeed, 0.0f);
  EXPECT_EQ(astronaut().tag, "Dead");
  EXPECT_TRUE(astronaut().animator.getBool("Dead"));
  EXPECT_FALSE(astronaut().animator.getBool("Damaged"));
  for (const char* o : {"O0", "O1", "O2"}) EXPECT_FALSE(obj(o).activeSelf()) << o;
  frames(1);
  EXPECT_EQ(text("L6"), "3");
  EXPECT_EQ(s.resourcesQuant[Populacao], 74.0f);  // death runs once
  // Death fell in frame 1 and 2 seconds are 120 frames, so the load is due in frame 121; 1 + 1 +
  // 118 frames still end on the surface.
  frames(118);
  EXPECT_EQ(world().currentScene(), "SurfaceBase");
  frames(1);
  EXPECT_EQ(world().currentScene(), "GenerationShip");
}

TEST_F(PlayerFate, ReturnShows1000ThenCapsAndLoadsTheShip2SecondsLater) {
  colony().ship.rawResources[Metal] = 9.0f;
  player().ReturnToGenerationShip();
  EXPECT_EQ(astronaut().tag, "Untagged");
  EXPECT_FALSE(obj("O0").activeSelf());
  EXPECT_TRUE(obj("O1").activeSelf());
  EXPECT_FALSE(obj("O2").activeSelf());
  frames(1);
  // The label is written before the cap in the same frame, so it shows 1000 while the health is
  // already back at 10.1.
  EXPECT_EQ(text("L8"), "1000");
  EXPECT_FLOAT_EQ(colony().player.health, 10.1f);
  // The return was called between frames, so frame 1 counts toward the 2 seconds and the load
  // comes in frame 120, one earlier than after a death.
  frames(118);
  EXPECT_FALSE(obj("O2").activeSelf());
  frames(1);
  EXPECT_EQ(world().currentScene(), "GenerationShip");
  EXPECT_EQ(colony().ship.rawResources[Metal], 9.0f);
}

TEST_F(PlayerFate, ReturningShowsTheLoadingViewBeforeTheLoad) {
  player().ReturnToGenerationShip();
  frames(119);
  // A direct call leaves the load pending, so the surface objects can still be looked at; running
  // frame 120 would already have replaced the scene.
  world().call(player(), "Returning");
  EXPECT_TRUE(obj("O2").activeSelf());
  EXPECT_TRUE(world().sceneLoadPending());
}

TEST_F(PlayerFate, ContactDamageByTag) {
  struct Case {
    const char* tag;
    bool trigger;
    float damage;
  } cases[] = {{"Enemy", false, 0.5f},  {"EnemyShot", true, 3.0f}, {"Hazard", true, 4.0f},
               {"Enemy", true, 0.0f},   {"Hazard", false, 0.0f},   {"Rock", false, 0.0f}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " collision"));
    // From 8 the costliest contact leaves 4, so neither the health cap nor death can alter the
    // result.
    colony().player.health = 8.0f;
    astronaut().animator.setBool("Damaged", false);
    const int hits = obj("S0").sound->plays;
    GameObject& other = world().createObject(numbered("Other", n++));
    other.tag = c.tag;
    other.collider = BoxCollider{{1, 1, 0}, {}, c.trigger, true};
    frames(1);
    EXPECT_FLOAT_EQ(colony().player.health, 8.0f - c.damage);
    EXPECT_EQ(astronaut().animator.getBool("Damaged"), c.damage > 0);
    EXPECT_EQ(obj("S0").sound->plays - hits, c.damage > 0 ? 1 : 0);
    world().destroy(other.id());
    frames(1);
  }
}

// The two trigger slots are tested one by one, so a tag in both costs 3 + 4 = 7 of the 10 health
// and plays the sound twice. Only the first frame of a contact hurts.
TEST_F(PlayerFate, SameTagInBothTriggerSlotsCostsSevenAndALastingContactClearsDamaged) {
  player().nameObj = {"Enemy", "Hazard", "Hazard"};
  GameObject& lava = world().createObject("Lava");
  lava.tag = "Hazard";
  lava.collider = BoxCollider{{1, 1, 0}, {}, true, true};
  frames(1);
  EXPECT_FLOAT_EQ(colony().player.health, 3.0f);
  EXPECT_EQ(obj("S0").sound->plays, 2);
  EXPECT_TRUE(astronaut().animator.getBool("Damaged"));
  frames(1);
  EXPECT_FALSE(astronaut().animator.getBool("Damaged"));
  EXPECT_FLOAT_EQ(colony().player.health, 3.0f);
}

TEST_F(PlayerFate, DamageStillCountsAfterTheReturnButDeathDoesNotRun) {
  player().ReturnToGenerationShip();
  frames(1);
  colony().player.health = 2.0f;
  GameObject& lava = world().createObject("Lava");
  lava.tag = "Hazard";
  lava.collider = BoxCollider{{1, 1, 0}, {}, true, true};
  frames(2);
  // The hazard takes 4 from 2. A death would have set the health to 0 and the tag to "Dead".
  EXPECT_FLOAT_EQ(colony().player.health, -2.0f);
  EXPECT_EQ(astronaut().tag, "Untagged");
}

}  // namespace
}  // namespace gs
