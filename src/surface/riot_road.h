// riot_road.h: the road of a riot on a body. During a riot the lair the
// hostiles come out of is marked, and an arrow beside the astronaut points
// to it while it is out of sight; the kill counter shows how many are down.
// Once no hostile is left on the body for a moment, the counter gives way to
// what to do: "No hostiles left here: return and land again — 7/20". No game
// rule is involved.
//
//   {"class": "RiotRoad", "fields": {"astronaut": "Astronaut", "counter": "ConflictCounter",
//    "road": "RiotRoad", "roadText": "RiotRoadText", "lairs": [nests], "lairMarks": [their marks],
//    "pointer": "LairPointer"}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class RiotRoad : public Behaviour {
 public:
  ObjectRef astronaut;
  ObjectRef counter;               // the kill counter, shown while hostiles are left
  ObjectRef road;                  // what to do once none is
  LabelRef roadText;
  std::vector<ObjectRef> lairs;      // the bodies' nests (only the landed-on body's is in play)
  std::vector<ObjectRef> lairMarks;  // by lair
  ObjectRef pointer;               // beside the astronaut, toward the lair
  float quiet = 2.0f;              // seconds without a hostile before the road is told
  float pointerFrom = 7.0f;        // the pointer shows while the lair is farther than this
  float pointerAt = 2.2f;          // the pointer's distance from the astronaut

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<RiotRoad>& c);

 private:
  void point(const GameObject& from, const GameObject* lair, bool riot);

  float withoutHostiles_ = 0.0f;
  int shownKills_ = -1;
  std::string text_;
};

}  // namespace gs
