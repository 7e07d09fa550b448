// npc_test.cpp: the creatures' chase band, turning, contact damage, death per kind and removal.
#include <gtest/gtest.h>

#include <climits>

#include "surface/npc.h"
#include "surface_fixture.h"

namespace gs {
namespace {

// Checks how a creature chases, turns, takes damage, dies and disappears. The helper builds one
// with its own walk sound and weapon, touch brings an object into contact for one frame, and the
// tests read the result from the creature and the colony state. Death depends on the tag and on
// whether the colony is in conflict, so tests set that flag before the first frame. Tests that are
// not about chasing place creatures 30 or more units away, beyond the chase band, so they stay
// put.
class Creatures : public SurfaceTest {
 protected:
  NPC& creature(const std::string& tag, Vec3 at, float speed = 2.0f) {
    // Steps, weapon and creature share one number, which goes up only when the creature is named.
    // The walk sound starts inactive, so finding it active later means the creature walks.
    walkSound_ = plain(numbered("Steps", n_), false);
    weapon_ = plain(numbered("Weapon", n_));
    NPC& npc = add<NPC>("NPC", numbered("Creature", n_++), at, [&](NPC& c) {
      c.speed = speed;
      c.move = 1.0f;
      c.animator = {c.self().id()};
      // The position in this list decides the damage: the first tag costs 2 on solid contact, the
      // second 1 and the third 3 on trigger contact.
      c.nameObj = {"PlayerShot", "Hazard", "Blast"};
      c.walkSound = walkSound_;
      c.firingSpt = weapon_;
      c.soundsNPC = {obj("S0").id()};
    }, tag);
    npc.self().collider = BoxCollider{};
    return npc;
  }
  // An object touching the creature, solid or trigger, with a tag.
  void touch(NPC& npc, const std::string& tag, bool trigger) {
    // A new object each time, present for a single frame, makes one call count as one hit.
    GameObject& o = world().createObject(numbered("Touch", n_++));
    o.tag = tag;
    o.localPosition = npc.self().position();
    o.collider = BoxCollider{{0.2f, 0.2f, 0}, {}, trigger, true};
    frames(1);
    world().destroy(o.id());
  }
  // These hold the latest creature's objects; tests use the references stored in the creature
  // itself.
  ObjectRef walkSound_, weapon_;
  int n_ = 0;
};

// Both ends are excluded: at exactly 3 or 15 the creature stands still. The walk sound has to
// follow the same rule as the movement.
TEST_F(Creatures, ChasesOnlyStrictlyInsideTheBand) {
  struct Case {
    float d;
    bool moves;
  } cases[] = {{3.0f, false}, {15.0f, false}, {3.01f, true}, {14.9f, true}};
  for (const Case& c : cases) {
    NPC& npc = creature("alien", {0, -c.d, 0});  // straight below: no turning across
    frames(1);
    const Vec3 p = npc.self().position();
    EXPECT_EQ(p.x != 0.0f || p.y != -c.d, c.moves) << c.d;
    EXPECT_EQ(world().get(npc.walkSound)->activeSelf(), c.moves) << c.d;
    world().destroy(npc.self().id());
    frames(1);
  }
}

// Speed applies across and a rate of 1 applies up or down, so a frame moves it 3/60 and 1/60. The
// Walk parameter is written before the move and so lags one frame behind.
TEST_F(Creatures, MovesAcrossThenUpOrDownTowardTheAstronaut) {
  NPC& npc = creature("alien", {-5, -5, 0}, 3.0f);
  frames(1);
  EXPECT_FLOAT_EQ(npc.self().position().x, -5.0f + 3.0f * kFrame);
  EXPECT_FLOAT_EQ(npc.self().position().y, -5.0f + 1.0f * kFrame);
  EXPECT_FALSE(npc.self().animator.getBool("Walk"));  // the previous frame's walk
  frames(1);
  EXPECT_TRUE(npc.self().animator.getBool("Walk"));
  npc.self().localPosition = {0, 6, 0};  // above: turns downward after one more step up
  frames(3);
  // One step up and two down end at 6 + 1/60 - 2/60 = 5.983, just under the start.
  EXPECT_EQ(npc.Verspeed, -1.0f);
  EXPECT_LT(npc.self().position().y, 6.0f);
}

// Between 0 and 1 to the right the creature keeps whichever way it faces, so it does not flip back
// and forth near the astronaut. A turn negates both speed and horizontal scale. These distances
// are below 3, so turning does not depend on the chase band.
TEST_F(Creatures, TurnsOnlyBeyondOneToTheRightOrAnywhereToTheLeft) {
  struct Case {
    float r;
    bool startFacingLeft, turns;
  } cases[] = {{0.5f, false, false}, {1.0f, false, false}, {1.01f, false, true},
               {-0.5f, false, false}, {-0.01f, true, true}, {0.5f, true, false}};
  for (const Case& c : cases) {
    NPC& npc = creature("alien", {c.r, 0, 0}, 2.0f);
    if (c.startFacingLeft) {
      npc.self().localPosition = {5, 0, 0};
      frames(1);  // turns to face left at r = 5
      npc.self().localPosition = {c.r, 0, 0};
    }
    // Read after the preparation, because turning left has already negated both values.
    const float speed = npc.speed;
    const float scale = npc.self().localScale.x;
    frames(1);
    EXPECT_EQ(npc.speed == -speed, c.turns) << c.r;
    EXPECT_EQ(npc.self().localScale.x == -scale, c.turns) << c.r;
    world().destroy(npc.self().id());
    frames(1);
  }
}

// A tag counts only with its own kind of contact; the last two cases swap solid and trigger and do
// nothing.
TEST_F(Creatures, ContactDamageByTag) {
  struct Case {
    const char* tag;
    bool trigger;
    int damage;
  } cases[] = {{"PlayerShot", false, 2}, {"Hazard", true, 1}, {"Blast", true, 3}, {"PlayerShot", true, 0},
               {"Hazard", false, 0}};
  for (const Case& c : cases) {
    NPC& npc = creature("alien", {30, 30, 0});
    // Lowered from its usual 15 so that the change back to 15, which only the player's shot
    // causes, can be seen.
    npc.maxDist = 5.0f;
    // The sound object is shared by all cases, so the difference is compared and not the total.
    const int plays = obj("S0").sound->plays;
    touch(npc, c.tag, c.trigger);
    EXPECT_EQ(npc.health, 6 - c.damage) << c.tag;
    EXPECT_EQ(obj("S0").sound->plays - plays, c.damage > 0 ? 1 : 0);
    EXPECT_EQ(npc.maxDist, c.damage == 2 ? 15.0f : 5.0f);
    EXPECT_EQ(npc.self().animator.getBool("Damaged"), c.damage > 0);
    world().destroy(npc.self().id());
    frames(1);
  }
}

// Signed overflow is undefined in C++, so these results rely on the counters wrapping explicitly
// rather than by plain int arithmetic.
TEST_F(Creatures, AKillWrapsCountsThatAHandEditedSaveLeftAtTheEndsOfTheIntRange) {
  colony().ship.populationIsInConflict = true;
  colony().spawner.maximo = INT_MIN;
  colony().npc.inimigosMortos = INT_MAX;
  NPC& npc = creature("Enemy", {30, 0, 0});
  npc.health = 0;
  frames(1);
  EXPECT_EQ(colony().spawner.maximo, INT_MAX);
  EXPECT_EQ(colony().npc.inimigosMortos, INT_MIN);
}

// One kill gives 0.25 health, lowers the live count, raises the kill count and costs a colonist,
// 75 to 74. These happen once, although the dead creature keeps running: the kill count is still 1
// after 60 frames.
TEST_F(Creatures, AnEnemyKilledInAConflictPaysRewardsSpinsAndGoes40SecondsLater) {
  colony().ship.populationIsInConflict = true;
  colony().spawner.maximo = 5;
  colony().player.health = 5.0f;
  NPC& npc = creature("Enemy", {30, 0, 0}, 90.0f);
  npc.health = 0;
  frames(1);
  EXPECT_FLOAT_EQ(colony().player.health, 5.25f);
  EXPECT_EQ(colony().spawner.maximo, 4);
  EXPECT_EQ(colony().npc.inimigosMortos, 1);
  EXPECT_EQ(colony().ship.resourcesQuant[Populacao], 74.0f);
  EXPECT_EQ(npc.self().tag, "Dead");
  EXPECT_FALSE(npc.self().collider->enabled);
  EXPECT_FALSE(world().get(npc.firingSpt)->activeSelf());
  EXPECT_FALSE(world().get(npc.walkSound)->activeSelf());
  EXPECT_EQ(npc.move, 0.0f);
  EXPECT_EQ(npc.self().animator.getInt("Dead"), 0);
  // A dead enemy spins at its speed in degrees per second: 90/60 = 1.5 degrees a frame, 90 after
  // 60 frames.
  EXPECT_FLOAT_EQ(npc.self().localRotation, 90.0f * kFrame);
  frames(59);
  EXPECT_NEAR(npc.self().localRotation, 90.0f, 1e-3f);
  EXPECT_EQ(colony().npc.inimigosMortos, 1);
  const ObjectId id = npc.self().id();
  const std::size_t pending = world().pendingInvokes();
  frames(2340);  // the first removal was scheduled in frame 1, due in frame 2401
  EXPECT_NE(world().get(id), nullptr);
  EXPECT_LE(world().pendingInvokes(), pending);  // a dead creature's removals do not pile up
  frames(1);
  EXPECT_EQ(world().get(id), nullptr);
}

// In peace a living enemy goes in its first frame at no cost, while a dead ally goes at once and
// costs a colonist. A dead alien is still there after that frame.
TEST_F(Creatures, OutsideAConflictOnlyAliensAndLivingAlliesStay) {
  struct Case {
    const char* tag;
    int health;
    bool stays;
    float population;
  } cases[] = {{"Enemy", 6, false, 75}, {"alien", 6, true, 75}, {"alien", 0, true, 75},
               {"Ally", 6, true, 75},   {"Ally", 0, false, 74}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.health));
    colony().ship.resourcesQuant[Populacao] = 75.0f;
    NPC& npc = creature(c.tag, {30, 0, 0});
    npc.health = c.health;
    const ObjectId id = npc.self().id();
    frames(1);
    EXPECT_EQ(world().get(id) != nullptr, c.stays);
    if (c.stays) {
      EXPECT_EQ(npc.self().tag, c.tag);
    }
    EXPECT_EQ(colony().ship.resourcesQuant[Populacao], c.population);
    // Cases that removed themselves must not be destroyed a second time.
    if (world().get(id)) world().destroy(id);
    frames(1);
  }
}

// 2399 frames fall just short of 40 s and 2401 lie just beyond it. The high speed would make any
// spin show.
TEST_F(Creatures, ADeadAlienStaysFortySecondsWithoutSpinning) {
  NPC& npc = creature("alien", {30, 0, 0}, 90.0f);
  npc.health = 0;
  const ObjectId id = npc.self().id();
  frames(2399);
  EXPECT_NE(world().get(id), nullptr);
  EXPECT_EQ(world().get(id)->localRotation, 0.0f);
  frames(2);
  EXPECT_EQ(world().get(id), nullptr);
}

TEST_F(Creatures, ADeadAllyGetsItsDeadNameOnce) {
  colony().ship.populationIsInConflict = true;
  NPC& npc = creature("Ally", {30, 0, 0});
  npc.nomeMorto = "FallenAlly";
  npc.health = 0;
  // Three frames show that the loss is charged once; a charge per frame would leave 72.
  frames(3);
  EXPECT_EQ(npc.self().tag, "FallenAlly");
  EXPECT_EQ(colony().ship.resourcesQuant[Populacao], 74.0f);
  EXPECT_EQ(npc.self().localRotation, 0.0f);  // only "Dead" spins
}

// The target is looked up at creation, so restoring the tag changes nothing. With a target, this
// enemy would have been removed in peacetime instead of staying in place.
TEST_F(Creatures, WithoutAnAstronautAtCreationOnlyTheWalkParameterRuns) {
  astronaut().tag = "Untagged";
  NPC& npc = creature("Enemy", {5, 0, 0});
  astronaut().tag = "Player";
  frames(3);
  EXPECT_NE(world().findByName(npc.self().name), nullptr);  // step 7 never runs either
  EXPECT_EQ(npc.self().position(), (Vec3{5, 0, 0}));
}

// From a health of 6, damage of 2, 1 and 3 needs 3, 6 and 2 hits. An alien suits this because its
// body stays after death, so its health can still be read.
TEST_F(Creatures, KillHitsPerTag) {
  struct Case {
    const char* tag;
    bool trigger;
    int hits;
  } cases[] = {{"PlayerShot", false, 3}, {"Hazard", true, 6}, {"Blast", true, 2}};
  for (const Case& c : cases) {
    NPC& npc = creature("alien", {30, 30, 0});
    for (int i = 0; i < c.hits - 1; ++i) touch(npc, c.tag, c.trigger);
    EXPECT_GT(npc.health, 0) << c.tag;
    touch(npc, c.tag, c.trigger);
    EXPECT_LE(npc.health, 0) << c.tag;
    world().destroy(npc.self().id());
    frames(1);
  }
}

}  // namespace
}  // namespace gs
