// session_notices.h: what the session tells the player without being asked:
// a small "Saved" mark for a moment after every save, a card saying why a save
// failed (one reason object per SaveProblem, shown until dismissed), a card
// saying that the save file could not be read and was kept aside (why, under
// which name, and how to bring it back, with a button that hands the file out),
// and a note that a new version of the game waits for the next start, told in a
// scene that has one (the ship: not in the middle of an expedition). A save
// made just before a scene load is told in the new scene.
//   { "class": "SessionNotices", "fields": { "savedMark": "SavedMark", "failedCard": "SaveFailedCard",
//     "failureReasons": ["SaveFailedFull", "SaveFailedReadOnly", "SaveFailedDenied", "SaveFailedOther"],
//     "setAsideCard": "SaveSetAsideCard", "setAsideReason": "SetAsideReason", "setAsideName": "SetAsideName",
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
  ObjectRef setAsideCard;
  LabelRef setAsideReason;  // the reader's reason
  LabelRef setAsideName;    // the file's name now, beside the save
  ObjectRef updateNote;       // none: the news waits for a scene that has one
  float markSeconds = 1.5f;  // game time the "Saved" mark stays

  void DismissFailure();
  void DismissSetAside();
  // Puts the card away and hands the kept file to the player (the save file card says how it went).
  void ExportSetAside();
  void DismissUpdate();
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SessionNotices>& c);

 private:
  float markLeft_ = 0.0f;
};

}  // namespace gs
