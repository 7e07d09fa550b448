// distance.h: a proximity switch that shows its objects while the astronaut is near.
//
// It shares the deposits' hide timer, so standing near it also keeps the
// collect buttons up.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class Distance : public Behaviour {
 public:
  std::vector<ObjectRef> ativarIsso;
  ObjectRef player;
  float distance = 3.0f;

  // Shows the items while the astronaut is near; counts the shared hide timer down per item.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Distance>& c);
};

}  // namespace gs
