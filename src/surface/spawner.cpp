// spawner.cpp: the spawner's cooldown, distance rule and shared count.
#include "surface/spawner.h"

#include "platform/world.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "surface/scene_refs.h"

namespace gs {

namespace {
constexpr float kMinPlayerDistance = 15.0f;
constexpr int kMostAlive = 20;
}  // namespace

void Spawner::describe(ClassBuilder<Spawner>& c) {
  c.field("spawnThisPrefab", &Spawner::spawnThisPrefab)
      .privateField("player", &Spawner::player)
      .field("fireDelay", &Spawner::fireDelay)
      .privateField("cooldownTimer", &Spawner::cooldownTimer)
      .field("spawnDistance", &Spawner::spawnDistance);
}

// Spawns while the count is at most 20, so it may reach 21.
void Spawner::onFrame() {
  const Aim aim = aimAndCoolDown(world(), kPlayerTag, player, cooldownTimer, deltaTime());
  int& maximo = colony().spawner.maximo;
  if (aim.ready && distance2D(aim.target->position(), self().position()) >= kMinPlayerDistance &&
      maximo <= kMostAlive) {
    cooldownTimer = fireDelay;
    spawnAround(world(), spawnThisPrefab, self().position(), spawnDistance, 0.0f);
    maximo += 1;
  }
}

}  // namespace gs
