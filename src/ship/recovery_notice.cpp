// recovery_notice.cpp: the way back to health, in numbers.
#include "ship/recovery_notice.h"

#include <algorithm>
#include <cmath>

#include "platform/message.h"
#include "platform/world.h"
#include "platform/wrapping_int.h"
#include "ship/capacity_rules.h"
#include "state/colony_state.h"

namespace gs {

// Writes one message to every label each frame: the consumables held, their capacity, the lowest
// stock that counts towards recovery and the seconds left, worded by whether the stock reaches
// that mark.
void RecoveryNotice::describe(ClassBuilder<RecoveryNotice>& c) { c.field("lines", &RecoveryNotice::lines); }

void RecoveryNotice::onFrame() {
  const ShipState& s = colony().ship;
  const float have = s.resourcesQuant[Consumivel];
  const int cap = s.maxResourcesQuant[Consumivel];
  const int enough = wrappingSub(cap, kRecoveryMargin);
  // Rounded up, so 0.2 seconds left shows as 1, and held at 0 once the counter passes the drawn
  // time.
  const float left = std::max(0.0f, std::ceil(s.valorRandomico - s.counterOne));
  const bool counting = have >= static_cast<float>(enough);
  const Message m = Message(counting ? "sick.recovering" : "sick.waiting")
                        .whole(have).whole(static_cast<float>(cap)).whole(static_cast<float>(enough)).whole(left);
  renderMessage(world(), m, text_);
  for (LabelRef l : lines) world().setText(l, text_);
}

}  // namespace gs
