// spin.h: turns an object about its own z axis at a constant rate.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class Spin : public Behaviour {
 public:
  float speed = 0.0f;

  // Turns by speed degrees per second.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Spin>& c);
};

}  // namespace gs
