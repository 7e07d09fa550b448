// settings_panel.h: the settings panel, a card of rows: the sound on or off,
// the effects volume and the music volume in steps of 10 %, and the ship's
// next-goal line shown or not. Every change is
// the session's, so it is heard at once and kept for the next start. A row is
// a caption, a value and its buttons: adding one is an operation here and a
// row in tools/session_controls.py.
//   { "class": "SettingsPanel", "fields": { "panel": "SettingsCard", "soundStates": ["SoundOffValue",
//     "SoundOnValue"], "effectsValue": "EffectsValue", "musicValue": "MusicValue", "sound": "SettingsClick" } }
#pragma once

#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "platform/settings.h"

namespace gs {

class SettingsPanel : public Behaviour {
 public:
  ObjectRef panel;
  std::vector<ObjectRef> soundStates;  // 0 shown while the sound is off, 1 while it is on
  std::vector<ObjectRef> goalLineStates;  // 0 shown while the goal line is hidden, 1 while it shows
  LabelRef effectsValue;               // "80%"
  LabelRef musicValue;
  SoundRef sound;  // the click, heard at the new volume

  void Open();
  void Close();
  void ToggleSound();
  void ToggleGoalLine();
  void EffectsLouder();
  void EffectsQuieter();
  void MusicLouder();
  void MusicQuieter();

  void onStart() override;
  // Shows a change made elsewhere (the M key) once play goes on.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SettingsPanel>& c);

 private:
  // Moves a volume by `steps` of kVolumeStep, within 0 to 100 %.
  void stepVolume(int Settings::*volume, int steps);
  // Makes `settings` the session's and shows them.
  void change(const Settings& settings);
  // Writes the values into the rows.
  void show();
  std::optional<Settings> shown_;
};

}  // namespace gs
