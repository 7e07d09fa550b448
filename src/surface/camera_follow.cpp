// camera_follow.cpp: the camera's frame step.
#include "surface/camera_follow.h"

#include "platform/world.h"
#include "state/shared_names.h"
#include "surface/scene_refs.h"

namespace gs {

void CameraFollow::describe(ClassBuilder<CameraFollow>& c) { c.privateField("myTarget", &CameraFollow::myTarget); }

// Keeps its own z; stays put when nobody is tagged "Player".
void CameraFollow::onFrame() {
  const GameObject* target = findTagged(world(), kPlayerTag, myTarget);
  if (!target) return;
  const Vec3 p = target->position();
  self().setPosition({p.x, p.y, self().position().z});
}

}  // namespace gs
