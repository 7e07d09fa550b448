// settings_panel.cpp: the settings rows and their buttons.
#include "platform/settings_panel.h"

#include <algorithm>
#include <string>

#include "platform/world.h"

namespace gs {

namespace {

// Each button handler takes a copy of the session's settings, alters one value and passes it to
// change(), which stores it in the session, redraws the rows and plays the click. show() is where
// the rows are written, and it records in shown_ what it drew. onFrame() compares that record with
// the session, so a change made elsewhere reaches the rows as well.
enum SwitchState { kSwitchOff = 0, kSwitchOn = 1 };

}  // namespace

void SettingsPanel::describe(ClassBuilder<SettingsPanel>& c) {
  c.field("panel", &SettingsPanel::panel)
      .field("soundStates", &SettingsPanel::soundStates, 2)
      .field("goalLineStates", &SettingsPanel::goalLineStates)
      .field("effectsValue", &SettingsPanel::effectsValue)
      .field("musicValue", &SettingsPanel::musicValue)
      .field("sound", &SettingsPanel::sound)
      .op("Open", &SettingsPanel::Open)
      .op("Close", &SettingsPanel::Close)
      .op("ToggleSound", &SettingsPanel::ToggleSound)
      .op("ToggleGoalLine", &SettingsPanel::ToggleGoalLine)
      .op("EffectsLouder", &SettingsPanel::EffectsLouder)
      .op("EffectsQuieter", &SettingsPanel::EffectsQuieter)
      .op("MusicLouder", &SettingsPanel::MusicLouder)
      .op("MusicQuieter", &SettingsPanel::MusicQuieter);
}

void SettingsPanel::onStart() { show(); }

void SettingsPanel::onFrame() {
  // An empty shown_ compares unequal to any settings, so this also draws when nothing has been
  // shown yet. Afterwards the texts are rewritten only when a value differs.
  if (shown_ != world().session().settings()) show();
}

void SettingsPanel::Open() {
  show();
  world().setActive(panel.id, true);
  world().playSound(sound);
}

void SettingsPanel::Close() {
  world().setActive(panel.id, false);
  // The panel is already off here and playSound skips inactive objects, so the click is heard only
  // from an object outside the panel.
  world().playSound(sound);
}

void SettingsPanel::ToggleSound() {
  Settings s = world().session().settings();
  s.soundOn = !s.soundOn;
  change(s);
}

void SettingsPanel::ToggleGoalLine() {
  Settings s = world().session().settings();
  s.goalLine = !s.goalLine;
  change(s);
}

void SettingsPanel::EffectsLouder() { stepVolume(&Settings::effectsVolume, 1); }
void SettingsPanel::EffectsQuieter() { stepVolume(&Settings::effectsVolume, -1); }
void SettingsPanel::MusicLouder() { stepVolume(&Settings::musicVolume, 1); }
void SettingsPanel::MusicQuieter() { stepVolume(&Settings::musicVolume, -1); }

void SettingsPanel::stepVolume(int Settings::*volume, int steps) {
  Settings s = world().session().settings();
  // With the step of 10, a volume of 95 goes up to 100, not 105, and one of 5 goes down to 0.
  s.*volume = std::clamp(s.*volume + steps * kVolumeStep, 0, 100);
  change(s);
}

void SettingsPanel::change(const Settings& settings) {
  // The session takes the settings first: show() reads them back from it, and the click then plays
  // at the new volume.
  world().session().changeSettings(settings);
  show();
  world().playSound(sound);
}

void SettingsPanel::show() {
  const Settings& s = world().session().settings();
  // Entry 0 of a switch's states shows while it is off, entry 1 while it is on.
  for (const auto& [states, on] : {std::pair{&soundStates, s.soundOn}, std::pair{&goalLineStates, s.goalLine}})
    if (states->size() > kSwitchOn) {
      world().setActive((*states)[kSwitchOff].id, !on);
      world().setActive((*states)[kSwitchOn].id, on);
    }
  world().setText(effectsValue, std::to_string(s.effectsVolume) + "%");
  world().setText(musicValue, std::to_string(s.musicVolume) + "%");
  // Recorded after drawing, so onFrame() finds no difference until the settings change again.
  shown_ = s;
}

}  // namespace gs
