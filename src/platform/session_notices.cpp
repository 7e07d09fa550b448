// session_notices.cpp: the saved mark, the failed save card, the card of a save kept aside and the update note.
#include "platform/session_notices.h"

#include <algorithm>

#include "platform/save_file_panel.h"
#include "platform/world.h"

namespace gs {

// Polls the session every frame for news and shows it by switching scene objects on, while the
// Dismiss operations switch the cards off again. Since taking news uses it up, onFrame first
// checks that the optional card or note exists in this scene.
void SessionNotices::describe(ClassBuilder<SessionNotices>& c) {
  c.field("savedMark", &SessionNotices::savedMark)
      .field("failedCard", &SessionNotices::failedCard)
      .field("failureReasons", &SessionNotices::failureReasons, kSaveFailureCount)
      .field("setAsideCard", &SessionNotices::setAsideCard)
      .field("setAsideReason", &SessionNotices::setAsideReason)
      .field("setAsideName", &SessionNotices::setAsideName)
      .field("updateNote", &SessionNotices::updateNote)
      .field("markSeconds", &SessionNotices::markSeconds)
      .op("DismissFailure", &SessionNotices::DismissFailure)
      .op("DismissSetAside", &SessionNotices::DismissSetAside)
      .op("ExportSetAside", &SessionNotices::ExportSetAside)
      .op("DismissUpdate", &SessionNotices::DismissUpdate);
}

void SessionNotices::onFrame() {
  World& w = world();
  if (const std::optional<SaveOutcome> save = w.session().takeSaveNews()) {
    if (save->ok()) {
      markLeft_ = markSeconds;
    } else {
      // The newest failure's reason alone; a later good save leaves the card for the player to dismiss.
      const auto shown = static_cast<std::size_t>(save->problem) - 1;
      for (std::size_t i = 0; i < failureReasons.size(); ++i) w.setActive(failureReasons[i].id, i == shown);
      w.setActive(failedCard.id, true);
    }
  }
  // The order of the two tests matters: without the card the news is not taken and stays in the
  // session for a later scene.
  if (w.get(setAsideCard) && w.session().takeSetAsideNews()) {
    // Never empty here, because saveSetAside fills the optional before it raises the news flag.
    const SetAsideSave& kept = *w.session().setAsideSave();
    w.setText(setAsideReason, kept.reason);
    w.setText(setAsideName, kept.name);
    w.setActive(setAsideCard.id, true);
  }
  if (w.get(updateNote) && w.session().takeUpdateNews()) w.setActive(updateNote.id, true);
  // Counts down in the same frame that set it: 1.5 with frames of 0.5 shows the mark for two
  // frames and hides it on the third.
  markLeft_ = std::max(0.0f, markLeft_ - deltaTime());
  w.setActive(savedMark.id, markLeft_ > 0.0f);
}

void SessionNotices::DismissFailure() { world().setActive(failedCard.id, false); }

void SessionNotices::DismissSetAside() { world().setActive(setAsideCard.id, false); }

void SessionNotices::ExportSetAside() {
  DismissSetAside();
  const std::optional<SetAsideSave>& kept = world().session().setAsideSave();
  SaveFilePanel* panel = world().findBehaviour<SaveFilePanel>();
  if (kept && panel) panel->handOut(kept->path);
}

void SessionNotices::DismissUpdate() { world().setActive(updateNote.id, false); }

}  // namespace gs
