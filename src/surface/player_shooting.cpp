// player_shooting.cpp: the astronaut weapon's cooldown and shot.
#include "surface/player_shooting.h"

#include "platform/world.h"
#include "state/colony_state.h"
#include "surface/scene_refs.h"

namespace gs {

void PlayerShooting::describe(ClassBuilder<PlayerShooting>& c) {
  c.field("animator", &PlayerShooting::animator)
      .field("gunPrefab", &PlayerShooting::gunPrefab)
      .field("bulletOffSet", &PlayerShooting::bulletOffSet)
      .field("fireDelay", &PlayerShooting::fireDelay)
      .privateField("cooldownTimer", &PlayerShooting::cooldownTimer)
      .field("shoot", &PlayerShooting::shoot);
  c.op("Shooting", &PlayerShooting::Shooting);
}

void PlayerShooting::onFrame() {
  if (AnimatorParams* anim = animatorOf(world(), animator)) anim->setFloat("Fire", cooldownTimer);
  cooldownTimer -= deltaTime();
}

void PlayerShooting::Shooting() {
  const PlayerState& p = colony().player;
  if (cooldownTimer > 0.0f || !(p.health > 0.0f) || p.eVA) return;
  world().playSound(shoot);
  cooldownTimer = fireDelay;
  spawnInFrame(world(), self(), gunPrefab, bulletOffSet);
}

}  // namespace gs
