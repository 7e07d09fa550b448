// move_forward.h: a shot that flies along its own negative up axis and vanishes.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class MoveForward : public Behaviour {
 public:
  float maxSpeed = 15.0f;
  float timer = 1.0f;

  // Moves the shot and ends it when its time is up.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<MoveForward>& c);
};

}  // namespace gs
