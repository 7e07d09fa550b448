// sound_on_create.h: plays its object's own sound source once the object is
// created, so a copied template (an explosion) is heard as it appears.
//   { "name": "Explosion", "template": true, "sound": { "clip": "explosion" },
//     "behaviours": [ { "class": "SoundOnCreate" } ] }
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class SoundOnCreate : public Behaviour {
 public:
  // Plays the object's sound.
  void onCreate() override;

  // Names the fields and operations for scenes, buttons and the runner (none).
  static void describe(ClassBuilder<SoundOnCreate>& c);
};

}  // namespace gs
