// faces.cpp: the facing turn of one frame.
#include "surface/faces.h"

#include <cmath>

#include "platform/world.h"
#include "surface/scene_refs.h"

namespace gs {

void Faces::describe(ClassBuilder<Faces>& c) {
  c.field("rotSpeed", &Faces::rotSpeed).privateField("player", &Faces::player).field("Find", &Faces::Find);
}

// The angle of the direction less 90 degrees points the object's +y at the target.
void Faces::onFrame() {
  const GameObject* target = findTagged(world(), Find, player);
  if (!target) return;
  const Vec3 d = normalized(target->position() - self().position());
  const float angle = static_cast<float>(std::atan2(static_cast<double>(d.y), static_cast<double>(d.x))) * 57.29578f - 90.0f;
  self().setRotation(rotateTowards(self().rotation(), angle, rotSpeed * deltaTime()));
}

}  // namespace gs
