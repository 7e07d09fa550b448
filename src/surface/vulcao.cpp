// vulcao.cpp: the volcano's quiet and eruption phases.
#include "surface/vulcao.h"

#include "platform/world.h"

namespace gs {

void Vulcao::describe(ClassBuilder<Vulcao>& c) {
  c.field("vulcao", &Vulcao::vulcao)
      .field("timer", &Vulcao::timer, 2)
      .field("valorRandomico", &Vulcao::valorRandomico)
      .privateField("value", &Vulcao::value);
}

void Vulcao::onCreate() { timer[0] = world().random().rangeFloat(valorRandomico[0], valorRandomico[1]); }

void Vulcao::onFrame() {
  Random& random = world().random();
  // Only the two phases have timers; a phase set from outside (the runner) counts as quiet.
  if (value != 1) value = 0;
  timer[static_cast<std::size_t>(value)] -= deltaTime();
  if (timer[0] <= 0.0f && value == 0) {
    world().setActive(vulcao.id, true);
    timer[1] = random.rangeFloat(valorRandomico[0] - 5.0f, valorRandomico[1] - 5.0f);
    value = 1;
  } else if (timer[1] <= 0.0f && value == 1) {
    world().setActive(vulcao.id, false);
    timer[0] = random.rangeFloat(valorRandomico[0], valorRandomico[1]);
    value = 0;
  }
}

}  // namespace gs
