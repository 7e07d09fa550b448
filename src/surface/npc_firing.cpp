// npc_firing.cpp: the creature weapon's cooldown and shot.
#include "surface/npc_firing.h"

#include "platform/world.h"
#include "surface/scene_refs.h"

namespace gs {

void NPCFiring::describe(ClassBuilder<NPCFiring>& c) {
  c.field("gunPrefab", &NPCFiring::gunPrefab)
      .field("fireDelay", &NPCFiring::fireDelay)
      .privateField("cooldownTimer", &NPCFiring::cooldownTimer)
      .field("bulletOffSet", &NPCFiring::bulletOffSet)
      .field("dis", &NPCFiring::dis)
      .privateField("target", &NPCFiring::target)
      .field("objectTag", &NPCFiring::objectTag)
      .field("shoot", &NPCFiring::shoot);
}

// Without a target the cooldown waits too.
void NPCFiring::onFrame() {
  const GameObject* t = world().findWithTag(objectTag);
  target = t ? ObjectRef{t->id()} : ObjectRef{};
  if (!t) return;
  cooldownTimer -= deltaTime();
  if (distance2D(t->position(), self().position()) <= dis && cooldownTimer <= 0.0f) {
    world().playSound(shoot);
    cooldownTimer = fireDelay;
    spawnInFrame(world(), self(), gunPrefab, bulletOffSet);
  }
}

}  // namespace gs
