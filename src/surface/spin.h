// spin.h: turns an object about its own z axis at a constant rate.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class Spin : public Behaviour {
 public:
  float speed = 0.0f;

  void onFrame() override;

  static void describe(ClassBuilder<Spin>& c);
};

}  // namespace gs
