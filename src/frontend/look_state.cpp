// look_state.cpp: applies animation reactions to a look.
#include "frontend/look_state.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace gs {

namespace {

// The animator of the object or its nearest ancestor that has `param`, or null.
const AnimatorParams* paramOwner(const GameObject& object, const std::string& param) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->animator.has(param)) return &o->animator;
  return nullptr;
}

}  // namespace

float reactionValue(const GameObject& object, const std::string& param) {
  const AnimatorParams* owner = paramOwner(object, param);
  return owner ? owner->getFloat(param) : 0.0f;
}

namespace {

// Whether a reaction holds. An unset parameter reads 0, but never counts as "at most".
bool reactionHeld(const GameObject& object, const LookReaction& r) {
  if (r.below) return paramOwner(object, r.param) && reactionValue(object, r.param) <= *r.below;
  return reactionValue(object, r.param) > r.above;
}

}  // namespace

Color pressedColor(Color c) {
  // A held button lights up when it is dark and darkens when it is light, so the change always shows;
  // a see-through one also turns solid under the finger.
  const float light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  const float a = std::max(c.a, 0.95f);
  if (light < 0.35f) return {c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, a};
  return {c.r * 0.65f, c.g * 0.65f, c.b * 0.65f, a};
}

LookState lookState(const GameObject& object, const Look& look, double time, bool pressed) {
  LookState s;
  s.color = look.color;
  for (const LookReaction& r : look.reactions) {
    const bool held = reactionHeld(object, r);
    if (r.visibility == LookReaction::Visibility::ShowWhile && !held) s.visible = false;
    if (!held) continue;
    if (r.visibility == LookReaction::Visibility::HideWhile) s.visible = false;
    if (r.tinted) s.color = r.tint;
    s.offset = s.offset + r.offset;
    s.rotate += r.rotate;
    if (r.bob != 0.0f) s.offset.y += r.bob * static_cast<float>(std::fabs(std::sin(time * 2.0 * 3.14159265358979 * 2.0)));
    // Off for the second half of every blink period.
    if (r.blink > 0.0f && std::fmod(time * r.blink, 1.0) >= 0.5) s.visible = false;
  }
  if (pressed) s.color = pressedColor(s.color);
  return s;
}

}  // namespace gs
