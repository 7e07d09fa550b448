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

  void onFrame() override;

  static void describe(ClassBuilder<Distance>& c);
};

}  // namespace gs
