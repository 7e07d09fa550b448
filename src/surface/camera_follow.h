// camera_follow.h: keeps the camera over the astronaut while it is tagged "Player".
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class CameraFollow : public Behaviour {
 public:
  // Moves over the astronaut on x and y.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<CameraFollow>& c);

 private:
  ObjectRef myTarget;
};

}  // namespace gs
