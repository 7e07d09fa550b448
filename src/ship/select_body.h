// select_body.h: keeps only the body chosen on the system map when a star-system scene starts.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class SelectBody : public Behaviour {
 public:
  std::vector<ObjectRef> bodies;  // body number n at entry n - 1

  // Starts the live-enemy count afresh, activates the chosen body, destroys the
  // others and refills the astronaut's health.
  void onCreate() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SelectBody>& c);
};

}  // namespace gs
