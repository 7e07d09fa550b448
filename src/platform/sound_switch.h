// sound_switch.h: a button that mutes and unmutes the game's sound for the
// session (the audio backend keeps the switch across scene loads; nothing is
// stored). It sets the bool animation parameter kMutedParam on its object, so
// the scene can show the switch's state (a crossed-out speaker).
//   { "class": "SoundSwitch", "fields": { "sound": "Click" } } on a button { "click": "Toggle", "key": "M" }
#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

// The switch's animation parameter, a bool: true while the sound is off.
inline constexpr std::string_view kMutedParam = "muted";

class SoundSwitch : public Behaviour {
 public:
  SoundRef sound;  // the click, heard when the sound comes back on

  // Mutes when the sound is on, unmutes when it is off.
  void Toggle();
  void onStart() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SoundSwitch>& c);

 private:
  bool muted_ = false;  // without an audio backend (headless) the switch keeps its own state
};

}  // namespace gs
