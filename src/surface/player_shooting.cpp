// player_shooting.cpp: the astronaut weapon's cooldown and shot.
#include "surface/player_shooting.h"

#include "platform/world.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "surface/scene_refs.h"

namespace gs {

// The cooldown runs down in every frame, but a shot leaves only when Shooting is called with the
// cooldown spent, health above zero and EVA off. A call that fails these tests is dropped, not
// kept for later.
void PlayerShooting::describe(ClassBuilder<PlayerShooting>& c) {
  c.field("animator", &PlayerShooting::animator);
  describeWeapon(c);
  c.op("Shooting", &PlayerShooting::Shooting);
}

void PlayerShooting::onFrame() {
  if (AnimatorParams* anim = animatorOf(world(), animator)) anim->setFloat(kFireParam, cooldownTimer);
  cooldownTimer -= deltaTime();
}

void PlayerShooting::Shooting() {
  const PlayerState& p = colony().player;
  if (cooldownTimer > 0.0f || !(p.health > 0.0f) || p.eVA) return;
  fire();
}

}  // namespace gs
