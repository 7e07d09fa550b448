// recovery_notice.h: tells a sick colony how it recovers, as the frame step
// judges it: consumables kept within kRecoveryMargin of their capacity for
// the recovery time drawn at the scene's start, the seconds so far kept
// through a shortage. Its labels sit on the sick banners. No game rule is involved.
//
//   {"class": "RecoveryNotice", "fields": {"lines": ["InteriorSickCure"]}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class RecoveryNotice : public Behaviour {
 public:
  std::vector<LabelRef> lines;

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<RecoveryNotice>& c);

 private:
  std::string text_;
};

}  // namespace gs
