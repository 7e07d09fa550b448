// game_object.cpp: hierarchy flags and the world transform.
#include "platform/game_object.h"

#include "platform/world.h"

namespace gs {

// Switches objects on and off and converts transforms between parent-relative and world values.
// World values are worked out on each call by walking up the parents, and the setters undo that
// walk to store a local value.
void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (world_->placeInHierarchy(*this)) world_->activated(*this);
}

Vec3 GameObject::worldScale() const {
  Vec3 s = localScale;
  for (const GameObject* p = parent(); p; p = p->parent()) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

float GameObject::rotation() const {
  float r = localRotation;
  for (const GameObject* p = parent(); p; p = p->parent()) r += p->localRotation;
  return r;
}

void GameObject::setRotation(float worldDegrees) {
  const GameObject* p = parent();
  localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 GameObject::position() const {
  const GameObject* p = parent();
  if (!p) return localPosition;
  const Vec3 s = p->worldScale();
  const Vec3 scaled{localPosition.x * s.x, localPosition.y * s.y, localPosition.z * s.z};
  // Scale, then turn, then shift: under a parent at (10, 0, 0) with scale 2 and rotation 180,
  // local (1, 0, 0) becomes (2, 0, 0), then (-2, 0, 0), then (8, 0, 0).
  return p->position() + gs::rotateZ(scaled, p->rotation());
}

void GameObject::setPosition(Vec3 worldPosition) {
  const GameObject* p = parent();
  if (!p) {
    localPosition = worldPosition;
    return;
  }
  const Vec3 s = p->worldScale();
  const Vec3 v = gs::rotateZ(worldPosition - p->position(), -p->rotation());
  // On an axis the parent scales to zero no local value can reach the target, so 0 is stored
  // instead of an infinity or NaN.
  auto unscale = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
  localPosition = {unscale(v.x, s.x), unscale(v.y, s.y), unscale(v.z, s.z)};
}

Vec3 GameObject::right() const { return rightAxis(rotation()); }
Vec3 GameObject::up() const { return upAxis(rotation()); }

}  // namespace gs
