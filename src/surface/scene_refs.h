// scene_refs.h: what the surface behaviours share: fixed-slot access to their
// scene arrays, the lookup of the object they aim at and copies of templates.
//
// The scenes fill the arrays and the code addresses them by fixed index; a
// slot the scene left out is simply skipped instead of read out of bounds.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/world.h"

namespace gs {

// Shows or hides item i of a list of scene objects, if it exists.
inline void setShown(World& world, const std::vector<ObjectRef>& list, std::size_t i, bool shown) {
  if (i < list.size()) world.setActive(list[i].id, shown);
}

// Plays item i of a list of sound sources, if it exists.
inline void playItem(World& world, const std::vector<SoundRef>& list, std::size_t i) {
  if (i < list.size()) world.playSound(list[i]);
}

// Stops item i of a list of sound sources, if it exists.
inline void stopItem(World& world, const std::vector<SoundRef>& list, std::size_t i) {
  if (i < list.size()) world.stopSound(list[i]);
}

// The animation parameters of the object a field refers to, or null.
inline AnimatorParams* animatorOf(World& world, ObjectRef ref) {
  GameObject* o = world.get(ref);
  return o ? &o->animator : nullptr;
}

// The first active object tagged `tag`, also kept in `ref` (empty when there is none).
inline const GameObject* findTagged(World& world, std::string_view tag, ObjectRef& ref) {
  const GameObject* o = world.findWithTag(tag);
  ref = o ? ObjectRef{o->id()} : ObjectRef{};
  return o;
}

// What the surface's timed actors (the creatures' weapons, the spawners) do at
// the start of a frame: find the object they aim at and, only while there is
// one, count their cooldown down. Ready once it has run out.
struct Aim {
  const GameObject* target;
  bool ready;
};
inline Aim aimAndCoolDown(World& world, std::string_view tag, ObjectRef& ref, float& cooldownTimer, float dt) {
  const GameObject* target = findTagged(world, tag, ref);
  if (!target) return {nullptr, false};
  cooldownTimer -= dt;
  return {target, cooldownTimer <= 0.0f};
}

// A copy of a template at a position, its offset drawn on the sphere of the given radius.
inline void spawnAround(World& world, TemplateRef prefab, Vec3 centre, float radius, float rotation) {
  const Vec3 offset = normalized(world.random().onUnitSphere()) * radius;
  world.instantiate(prefab.id, centre + offset, rotation);
}

// A copy of a template at an offset in the source's rotated frame, with the source's rotation.
inline void spawnInFrame(World& world, const GameObject& source, TemplateRef prefab, Vec3 offset) {
  world.instantiate(prefab.id, source.position() + rotateZ(offset, source.rotation()), source.rotation());
}

}  // namespace gs
