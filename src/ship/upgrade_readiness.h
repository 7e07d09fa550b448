// upgrade_readiness.h: shows on the upgrade panel what can be bought now.
//
// Every price part the stocks cannot pay gets its mark (a line under the
// number, so it does not rest on colour alone); every row's Buy button says
// "Buy", "Not yet" or "Sick" and is greyed (animation parameter "cannotBuy")
// when the purchase rule would refuse it. No game rule is involved.
//
//   {"class": "UpgradeReadiness", "fields": {"shortMarks": [one per price line], "buttons": [one per upgrade],
//    "ready": [...], "notYet": [...], "sick": [...]}}
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class UpgradeReadiness : public Behaviour {
 public:
  std::vector<ObjectRef> shortMarks;  // by price line, in catalogue order (as UpgradeQuantTexts)
  std::vector<ObjectRef> buttons;     // by upgrade: its Buy button
  std::vector<ObjectRef> ready;       // by upgrade: the word shown when it can be bought
  std::vector<ObjectRef> notYet;      // by upgrade: the word shown when a part is short
  std::vector<ObjectRef> sick;        // by upgrade: the word shown while the colony is sick

  // Before the first frame is drawn, so the panel never opens in the wrong state.
  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<UpgradeReadiness>& c);
};

}  // namespace gs
