// automation_words.h: the automation switch says what it is at: "Automation:
// On" while an automation rate is above 0 and the switch lets it run
// (integerr 1), else "Automation: Off". No game rule is involved.
//
//   {"class": "AutomationWords", "fields": {"on": "DecorAutomationOn", "off": "DecorAutomationOff"}}
#pragma once

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

class AutomationWords : public Behaviour {
 public:
  ObjectRef on, off;  // the two words, one shown at a time

  // Before the first frame is drawn, so the switch never shows the wrong word.
  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<AutomationWords>& c);
};

// The automation runs: some rate is above 0 and the switch is on.
bool automationRunning(const ShipState& ship);

}  // namespace gs
