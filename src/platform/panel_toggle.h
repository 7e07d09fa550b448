// panel_toggle.h: a button's way to open and close a purely visual panel
// (the how-to-play card), with a click sound; no game rule is involved.
//   { "class": "PanelToggle", "fields": { "panel": "HowToPlayCard", "sound": "HelpClick" } }
//   a button { "target": "HelpButton", "click": "Toggle" } on the opener and the close button
#pragma once

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class PanelToggle : public Behaviour {
 public:
  ObjectRef panel;
  SoundRef sound;

  // Shows the panel when hidden, hides it when shown.
  void Toggle();

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<PanelToggle>& c);
};

}  // namespace gs
