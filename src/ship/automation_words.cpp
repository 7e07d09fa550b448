// automation_words.cpp: the automation switch's word follows the automation.
#include "ship/automation_words.h"

#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {

// Flips two scene objects each frame so that one is active while automation runs and the other
// while it does not. Running needs integerr at 1 and at least one positive rate.
bool automationRunning(const ShipState& s) {
  return s.integerr == 1 && (s.increasedPerSecondConsumivel > 0 || s.increasedPerSecondEnergia > 0);
}

void AutomationWords::describe(ClassBuilder<AutomationWords>& c) {
  c.field("on", &AutomationWords::on).field("off", &AutomationWords::off);
}

void AutomationWords::onFrame() {
  const bool running = automationRunning(colony().ship);
  world().setActive(on.id, running);
  world().setActive(off.id, !running);
}

}  // namespace gs
