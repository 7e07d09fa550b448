// camera_follow.cpp: the camera's frame step.
#include "surface/camera_follow.h"

#include "platform/world.h"

namespace gs {

void CameraFollow::describe(ClassBuilder<CameraFollow>& c) { c.privateField("myTarget", &CameraFollow::myTarget); }

// Keeps its own z; stays put when nobody is tagged "Player".
void CameraFollow::onFrame() {
  const GameObject* target = world().findWithTag("Player");
  myTarget = target ? ObjectRef{target->id()} : ObjectRef{};
  if (!target) return;
  const Vec3 p = target->position();
  self().setPosition({p.x, p.y, self().position().z});
}

}  // namespace gs
