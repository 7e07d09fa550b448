// sound_switch.cpp: the mute button.
#include "platform/sound_switch.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace gs {

void SoundSwitch::describe(ClassBuilder<SoundSwitch>& c) {
  c.field("sound", &SoundSwitch::sound).op("Toggle", &SoundSwitch::Toggle);
}

void SoundSwitch::onStart() { show(); }

void SoundSwitch::onFrame() { show(); }

// The changed settings go back to the session before show() reads them, so the switch turns in the
// same call, and the click sounds only on the way back to sound on.
void SoundSwitch::Toggle() {
  Settings s = world().session().settings();
  s.soundOn = !s.soundOn;
  world().session().changeSettings(s);
  show();
  if (s.soundOn) world().playSound(sound);
}

void SoundSwitch::show() {
  const bool muted = !world().session().settings().soundOn;
  // An empty shownMuted_ equals neither true nor false, so the first show always sets the
  // parameter.
  if (shownMuted_ == muted) return;
  self().animator.setBool(kMutedParam, muted);
  shownMuted_ = muted;
}

}  // namespace gs
