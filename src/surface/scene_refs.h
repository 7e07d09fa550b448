// scene_refs.h: fixed-slot access to the scene arrays of the surface behaviours.
//
// The scenes fill the arrays and the code addresses them by fixed index; a
// slot the scene left out is simply skipped instead of read out of bounds.
#pragma once

#include <cstddef>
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
