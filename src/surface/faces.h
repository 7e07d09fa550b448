// faces.h: turns an object's up axis toward the object carrying a tag, at a bounded speed.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/reflection.h"
#include "state/shared_names.h"

namespace gs {

class Faces : public Behaviour {
 public:
  float rotSpeed = 180.0f;
  std::string Find{kPlayerTag};

  // Turns toward the tagged object by at most rotSpeed degrees per second.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Faces>& c);

 private:
  ObjectRef player;
};

}  // namespace gs
