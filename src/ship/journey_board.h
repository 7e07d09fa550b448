// journey_board.h: the galaxy map's account of the journeys. Under every star
// it says whether a journey there could be paid now, or that the ship is
// there; a card shows the chosen star's needs against the stocks (met or
// short, by mark and word), what the journey takes, and why it would be
// refused, energy that its capacity keeps out of reach included, or, when it
// would go, the stores the payment leaves short or over their capacity and
// the riot they bring. It reads the travel rule's own check and forecast
// (journey_check.h); no game rule is involved.
//
//   {"class": "JourneyBoard", "fields": {"starStatus": [...], "here": [...], "title": "...", "needs": [4 labels],
//    "met": [4], "short": [4], "price": "...", "reason": "..."}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "ship/journey_check.h"

namespace gs {

class JourneyBoard : public Behaviour {
 public:
  std::vector<LabelRef> starStatus;  // by star index: "Ready", "3 short", "You are here"
  std::vector<ObjectRef> here;       // by star index: the mark of the ship's system
  LabelRef title;
  std::vector<LabelRef> needs;       // by ShipResource: "70/190", beside the resource's icon and name
  std::vector<ObjectRef> met;        // by ShipResource: shown when the need is met
  std::vector<ObjectRef> shortOf;    // by ShipResource: shown when it is not
  LabelRef price;
  LabelRef reason;

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<JourneyBoard>& c);

 private:
  void writeForecast(const World& world, const JourneyForecast& forecast, const ShipState& ship);
  std::string text_, list_;
};

}  // namespace gs
