// combat_test.cpp: weapons and cooldowns, spawners, shots and hit counters.
#include <gtest/gtest.h>

#include "surface/damage_handler.h"
#include "surface/move_forward.h"
#include "surface/npc_firing.h"
#include "surface/player_shooting.h"
#include "surface/spawner.h"
#include "surface_fixture.h"

namespace gs {
namespace {

// Checks weapons, nests, flying shots and hit counters by stepping the world frame by frame and
// then counting sound plays and copies of a prefab. Tests configure an object through the fixture,
// run frames of 1/60 s and read the outcome from the world or the shared colony state. Time limits
// are bracketed, with one check shortly before the limit and the next just after it, so changing a
// delay or the frame length means recounting the frames. Copies share their template's name, which
// is why loops over the world skip templates.
class Combat : public SurfaceTest {
 protected:
  PlayerShooting& gun() { return *obj("Gun").behaviour<PlayerShooting>(); }
  int shotsFired() { return obj("Gun").sound->plays; }
};

TEST_F(Combat, TwoPressesWithinTheDelayFireOnce) {
  frames(1);
  gun().Shooting();
  frames(14);  // 0.233 s
  gun().Shooting();
  EXPECT_EQ(shotsFired(), 1);
  // Sixteen frames after the first shot, 0.267 s, the 0.25 s delay is over. The ignored press at
  // 0.233 s must not have restarted it, or this one would fail too.
  frames(2);
  gun().Shooting();
  EXPECT_EQ(shotsFired(), 2);
  EXPECT_EQ(copies("Shot"), 2);
}

// Each case breaks one condition: open space with health 10, or a health of zero or less outside
// it. No frame runs in between, so the press alone decides.
TEST_F(Combat, NoShotInOpenSpaceOrWhenDead) {
  struct Case {
    bool eva;
    float health;
  } cases[] = {{true, 10.0f}, {false, 0.0f}, {false, -1.0f}};
  for (const Case& c : cases) {
    colony().player.eVA = c.eva;
    colony().player.health = c.health;
    gun().Shooting();
    EXPECT_EQ(shotsFired(), 0);
  }
}

TEST_F(Combat, TheWeaponShowsItsCooldownOnFireBeforeCountingDown) {
  frames(1);
  EXPECT_EQ(obj("Gun").animator.getFloat("Fire"), 0.0f);
  gun().Shooting();
  frames(1);
  // The parameter is written before the frame's time is taken off, hence 0.25 and not 0.233.
  // Thirty frames later it stands near 0.25 - 0.5 = -0.25, as nothing stops it at zero.
  EXPECT_FLOAT_EQ(obj("Gun").animator.getFloat("Fire"), 0.25f);
  frames(30);
  EXPECT_LT(obj("Gun").animator.getFloat("Fire"), 0.0f);  // it goes on falling
}

TEST_F(Combat, AShotLeavesAtTheRotatedOffsetWithTheWeaponsRotation) {
  obj("Gun").localPosition = {1, 1, 0};
  obj("Gun").localRotation = 90.0f;
  gun().Shooting();
  for (ObjectId id : world().objects())
    if (GameObject* o = world().get(id); o && o->name == "Shot" && !o->isTemplate()) {
      // At 90 degrees up points to -x, so an offset of half a unit up gives x = 1 - 0.5 = 0.5 and
      // leaves y at 1.
      EXPECT_NEAR(o->position().x, 0.5f, 1e-5f);
      EXPECT_NEAR(o->position().y, 1.0f, 1e-5f);
      EXPECT_EQ(o->rotation(), 90.0f);
    }
  // Without this count the test would pass when no shot exists, because the loop would check
  // nothing.
  EXPECT_EQ(copies("Shot"), 1);
}

TEST_F(Combat, CreatureWeaponFiresInRangeOncePerDelay) {
  const SoundRef sound{obj("S5").id()};
  NPCFiring& w = add<NPCFiring>("NPCFiring", "Turret", {5, 0, 0}, [&](NPCFiring& f) {
    f.gunPrefab = templ("Shot");
    f.shoot = sound;
    f.fireDelay = 0.5f;
  });
  const SoundSource& shots = *world().get(sound)->sound;
  frames(1);
  EXPECT_EQ(shots.plays, 1);
  EXPECT_EQ(copies("Shot"), 1);
  // The first frame fired; 28 more make 0.467 s, still inside the 0.5 s delay, and the next three
  // carry it past.
  frames(28);
  EXPECT_EQ(shots.plays, 1);
  frames(3);
  EXPECT_EQ(shots.plays, 2);
  EXPECT_EQ(copies("Shot"), 2);
  w.self().localPosition = {5.01f, 0, 0};  // out of range
  // Sixty frames are 1 s, twice the delay, so a turret still in range would have fired again.
  frames(60);
  EXPECT_EQ(shots.plays, 2);
  // The turret finds its target by the Player tag, so losing the tag stops the fire even at a
  // distance that is in range.
  astronaut().tag = "Untagged";
  w.self().localPosition = {5, 0, 0};
  frames(60);
  EXPECT_EQ(shots.plays, 2);
}

TEST_F(Combat, CreatureWeaponWithoutTargetKeepsItsCooldown) {
  add<NPCFiring>("NPCFiring", "Turret", {1, 0, 0}, [&](NPCFiring& f) {
    f.gunPrefab = templ("Shot");
    f.fireDelay = 1.0f;
  });
  frames(1);
  EXPECT_EQ(copies("Shot"), 1);
  astronaut().tag = "Untagged";
  // Two seconds would use up the 1 s delay if it ran without a target. The first shot is gone by
  // the end of them, so a copy found afterwards could only be a new one.
  frames(120);
  astronaut().tag = "Player";
  frames(1);
  EXPECT_EQ(copies("Shot"), 0);  // 1 s of cooldown was still left
}

class Spawners : public SurfaceTest {
 protected:
  Spawner& spawner(Vec3 at) {
    return add<Spawner>("Spawner", "Nest", at, [&](Spawner& s) {
      s.spawnThisPrefab = templ("EnemyTemplate");
      s.fireDelay = 1.0f;
    });
  }
};

TEST_F(Spawners, SpawnsWhileTheCountIsAtMost20AndTheAstronautIsAtLeast15Away) {
  struct Case {
    int maximo;
    float d;
    bool spawns;
  } cases[] = {{20, 15.0f, true}, {21, 15.0f, false}, {0, 14.99f, false}, {0, 30.0f, true}};
  colony().ship.populationIsInConflict = true;
  for (const Case& c : cases) {
    // Reloading drops the nest and copies of the previous case, which would otherwise add to this
    // one's count.
    world().loadSceneNow("SurfaceBase");
    colony().player.health = 10.0f;
    colony().spawner.maximo = c.maximo;
    spawner({c.d, 0, 0});
    frames(1);
    EXPECT_EQ(copies("EnemyTemplate"), c.spawns ? 1 : 0) << c.maximo << " " << c.d;
    EXPECT_EQ(colony().spawner.maximo, c.maximo + (c.spawns ? 1 : 0));
  }
}

TEST_F(Spawners, OneSpawnPerDelayAtTheSpawnDistance) {
  colony().ship.populationIsInConflict = true;
  const Spawner& s = spawner({40, 0, 0});
  frames(1);
  frames(58);
  EXPECT_EQ(copies("EnemyTemplate"), 1);
  frames(3);
  EXPECT_EQ(copies("EnemyTemplate"), 2);
  for (ObjectId id : world().objects())
    if (GameObject* o = world().get(id); o && o->name == "EnemyTemplate" && !o->isTemplate()) {
      EXPECT_NEAR(length(o->position() - s.self().position()), 3.0f, 1e-4f);
    }
}

TEST_F(Spawners, PausesWithoutAnAstronaut) {
  astronaut().tag = "Dead";
  spawner({40, 0, 0});
  frames(5);
  EXPECT_EQ(copies("EnemyTemplate"), 0);
  // A spawn raises this count, so zero shows that none was made, not merely that no copy is left.
  EXPECT_EQ(colony().spawner.maximo, 0);
}

using Shots = SurfaceTest;

TEST_F(Shots, FliesAlongItsNegativeUpAxisAndVanishesAfterItsTimer) {
  MoveForward& shot = add<MoveForward>("MoveForward", "Bolt", {0, 0, 0}, [](MoveForward& m) { m.timer = 1.0f; });
  shot.self().localRotation = 90.0f;  // up is -x, so it flies toward +x
  // The id is kept because the reference is no longer valid once the shot has removed itself;
  // looking up the id then gives null.
  const ObjectId id = shot.self().id();
  frames(30);
  // Thirty frames are 0.5 s, so 7.5 units means a speed of 15 units per second.
  EXPECT_NEAR(world().get(id)->position().x, 7.5f, 1e-3f);
  EXPECT_NEAR(world().get(id)->position().y, 0.0f, 1e-3f);
  frames(29);
  EXPECT_NE(world().get(id), nullptr);
  frames(2);
  EXPECT_EQ(world().get(id), nullptr);
}

// Two hits against a health of 3: the named tag takes 2 each time, 3 - 4 = -1, and removes the
// crate, while another tag takes 1 each time and leaves 1.
TEST_F(Shots, HitCounterCountsANamedTagDouble) {
  struct Case {
    const char* tag;
    bool removed;
    int left;
  } cases[] = {{"Enemy", true, 0}, {"Rock", false, 1}};
  for (const Case& c : cases) {
    DamageHandler& h = add<DamageHandler>("DamageHandler", "Crate", {30, 0, 0}, [](DamageHandler& d) {
      d.health = 3;
      d.nameObj = "Enemy";
    });
    h.self().collider = BoxCollider{};
    const ObjectId id = h.self().id();
    for (int i = 0; i < 2; ++i) {
      GameObject& o = world().createObject("Hitter");
      o.tag = c.tag;
      o.localPosition = {30, 0, 0};
      o.collider = BoxCollider{};
      frames(1);
      world().destroy(o.id());
      frames(1);
    }
    EXPECT_EQ(world().get(id) == nullptr, c.removed) << c.tag;
    // The counter goes with its object, so h may be read only while the crate exists.
    if (!c.removed) {
      EXPECT_EQ(h.health, c.left);
    }
  }
}

}  // namespace
}  // namespace gs
