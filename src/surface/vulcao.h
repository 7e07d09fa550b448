// vulcao.h: a volcano that switches its eruption object on and off on random timers.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class Vulcao : public Behaviour {
 public:
  ObjectRef vulcao;
  std::vector<float> timer;
  std::vector<float> valorRandomico{20.0f, 35.0f};

  // Draws the first quiet phase.
  void onCreate() override;
  // Counts down the running phase and switches phase when it ends.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Vulcao>& c);

 private:
  int value = 0;  // 0 quiet, 1 erupting; also the timer item that runs
};

}  // namespace gs
