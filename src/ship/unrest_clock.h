// unrest_clock.h: the unrest seconds, "Unrest 10 / 15 s", under the resource
// bar over the exterior (the interior's banner counts them down), whenever they are above zero
// outside a riot: they never run down by themselves, so a calm colony still
// carries them toward the next riot. A mark on each stock's status and on the
// colony's condition in the bar shows the points behind them (a stock short
// or over its capacity, the point a sickness leaves); the sickness's lasting
// point shows even before the clock runs. No game rule is involved.
//
//   {"class": "UnrestClock", "fields": {"ship": "ShipController", "clock": "UnrestClock", "text": "UnrestClockText",
//    "marks": ["UnrestPointCargaStatusLow", ...], "markPoints": [0, ...]}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class UnrestClock : public Behaviour {
 public:
  ObjectRef ship;  // the ship's controller, whose views it follows
  ObjectRef clock;
  LabelRef text;
  std::vector<ObjectRef> marks;  // on the status objects and the condition
  std::vector<int> markPoints;   // the dissatisfaction point of each mark

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<UnrestClock>& c);

 private:
  std::string text_;
};

}  // namespace gs
