// npc_firing.cpp: the creature weapon's cooldown and shot.
#include "surface/npc_firing.h"

#include "platform/world.h"
#include "surface/scene_refs.h"

namespace gs {

void NPCFiring::describe(ClassBuilder<NPCFiring>& c) {
  describeWeapon(c);
  c.field("dis", &NPCFiring::dis).privateField("target", &NPCFiring::target).field("objectTag", &NPCFiring::objectTag);
}

// Without a target the cooldown waits too.
void NPCFiring::onFrame() {
  const Aim aim = aimAndCoolDown(world(), objectTag, target, cooldownTimer, deltaTime());
  if (aim.ready && distance2D(aim.target->position(), self().position()) <= dis)
    fire();
}

}  // namespace gs
