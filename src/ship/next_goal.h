// next_goal.h: one short sentence of what to aim for next, derived from the
// colony state alone: a riot to calm or a sickness to wait out first; else
// the cheapest upgrade the stocks pay now, or a journey to a star not yet
// reached; else what the cheapest upgrade still lacks and where it is found
// ("Energy capacity: 12 more helium-3, on Rigel II"). The ship shows it once
// the first-minute guide is done (NextGoalLine), and the guide may point at
// it; the settings hide it. No game rule is involved.
//
//   {"class": "NextGoalLine", "fields": {"ship": "ShipController", "lines": [exterior, interior],
//    "texts": [2 labels]}}
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/logbook.h"
#include "platform/message.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "ship/body_contents.h"
#include "state/colony_state.h"

namespace gs {

// The goal now. `bodies` are those of the ship's system (what they hold); `voyage` says which stars are reached.
Message nextGoal(ColonyState& state, std::span<const BodyContents> bodies, const VoyageRecord& voyage);

class FirstMinuteGuide;

class NextGoalLine : public Behaviour {
 public:
  ObjectRef ship;               // the ship's controller, whose views it follows
  std::vector<ObjectRef> lines;  // by GuidePlace: over the exterior, over the interior
  std::vector<LabelRef> texts;   // by GuidePlace

  void onStart() override;
  void onFrame() override;

  static void describe(ClassBuilder<NextGoalLine>& c);

 private:
  const FirstMinuteGuide* guide_ = nullptr;  // it speaks first
  std::vector<BodyContents> bodies_;
  bool bodiesRead_ = false;
  std::string text_;
};

}  // namespace gs
