// look_state.h: how an object's look shows this frame once its animation
// reactions (see scene_file.h) are applied.
#pragma once

#include "platform/components.h"

namespace gs {

class GameObject;

struct LookState {
  bool visible = true;
  Color color;
  Vec3 offset;
  float rotate = 0.0f;
};

// The value of an animation parameter on the object or its nearest ancestor that has it (0 if none).
float reactionValue(const GameObject& object, const std::string& param);

// The look's state at game time `time` (seconds), pressed buttons changed by pressedColor.
LookState lookState(const GameObject& object, const Look& look, double time, bool pressed);

// The colour of a held button: a dark one lit up, a light one darkened, never see-through.
Color pressedColor(Color c);

}  // namespace gs
