// conflict_notice.h: tells the player what a riot asks of them.
//
// While the colony is in conflict it shows its objects (the banner of the
// ship's exterior, the note of the system map, the kill counter of the
// surface) and writes on its labels how many enemies have been killed out of
// the number that calms the colony ("7/20"); in peace the objects are hidden.
// No game rule is involved.
//
//   {"class": "ConflictNotice", "fields": {"shown": ["ConflictBanner"], "counters": ["ConflictKills"]}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class ConflictNotice : public Behaviour {
 public:
  std::vector<ObjectRef> shown;    // shown during a conflict only
  std::vector<LabelRef> counters;  // the kills so far, out of those that calm the colony

  // Before the first frame is drawn, so a scene never shows the wrong state.
  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<ConflictNotice>& c);

 private:
  std::string text_;  // reused, so a frame allocates nothing
};

}  // namespace gs
