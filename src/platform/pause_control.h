// pause_control.h: the pause button and its card. Pausing stops game time
// (the front end steps nothing while the session is paused, as while the page
// is hidden) and shows the card; its buttons resume or open the settings. A
// scene that starts while the session is paused shows the card at once.
//   { "class": "PauseControl", "fields": { "card": "PauseCard", "sound": "PauseClick" } }
//   buttons { "target": "PauseButton", "click": "Pause", "key": "Escape" } and "Resume"
#pragma once

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class PauseControl : public Behaviour {
 public:
  ObjectRef card;
  SoundRef sound;

  // Stops game time and shows the card.
  void Pause();
  // Hides the card and lets game time run again.
  void Resume();
  void onStart() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<PauseControl>& c);
};

}  // namespace gs
