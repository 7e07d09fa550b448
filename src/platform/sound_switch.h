// sound_switch.h: a button that turns the game's sound off and on: the
// session's "sound" setting, kept for the next start like the settings
// panel's row. It sets the bool animation parameter kMutedParam on its object,
// so the scene can show the switch's state (a crossed-out speaker), and
// follows a change made elsewhere (the settings panel).
//   { "class": "SoundSwitch", "fields": { "sound": "Click" } } on a button { "click": "Toggle", "key": "M" }
#pragma once

#include <optional>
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

  // Turns the sound off when it is on, on when it is off.
  void Toggle();
  void onStart() override;
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SoundSwitch>& c);

 private:
  // Shows the setting on the switch when it changed.
  void show();
  std::optional<bool> shownMuted_;  // what the switch shows; none before its first show
};

}  // namespace gs
