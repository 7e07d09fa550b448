// session_notices.h: what the session tells the player without being asked:
// a small "Saved" mark for a moment after every save, a card saying why a save
// failed (one reason object per SaveProblem, shown until dismissed), and a
// note that a new version of the game waits for the next start, told in a
// scene that has one (the ship: not in the middle of an expedition). A save
// made just before a scene load is told in the new scene.
//   { "class": "SessionNotices", "fields": { "savedMark": "SavedMark", "failedCard": "SaveFailedCard",
//     "failureReasons": ["SaveFailedFull", "SaveFailedReadOnly", "SaveFailedDenied", "SaveFailedOther"],
//     "updateNote": "UpdateNote" } }
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class SessionNotices : public Behaviour {
 public:
  ObjectRef savedMark;
  ObjectRef failedCard;
  std::vector<ObjectRef> failureReasons;  // SaveProblem Full, ReadOnly, Denied, Other, in that order
  ObjectRef updateNote;       // none: the news waits for a scene that has one
  float markSeconds = 1.5f;  // game time the "Saved" mark stays

  void DismissFailure();
  void DismissUpdate();
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SessionNotices>& c);

 private:
  float markLeft_ = 0.0f;
};

}  // namespace gs
