// pause_control.cpp: pausing and resuming the session.
#include "platform/pause_control.h"

#include "platform/world.h"

namespace gs {

// Changes the session's paused flag and the card's visibility together, with a sound for each
// change.
void PauseControl::describe(ClassBuilder<PauseControl>& c) {
  c.field("card", &PauseControl::card)
      .field("sound", &PauseControl::sound)
      .op("Pause", &PauseControl::Pause)
      .op("Resume", &PauseControl::Resume);
}

// The session's flag decides here, replacing whatever active state the card had before, and no
// sound plays.
void PauseControl::onStart() { world().setActive(card.id, world().session().paused()); }

void PauseControl::Pause() {
  world().session().setPaused(true);
  world().setActive(card.id, true);
  world().playSound(sound);
}

void PauseControl::Resume() {
  world().session().setPaused(false);
  world().setActive(card.id, false);
  world().playSound(sound);
}

}  // namespace gs
