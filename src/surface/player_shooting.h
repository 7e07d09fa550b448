// player_shooting.h: the astronaut's weapon, fired by the on-screen fire button.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class PlayerShooting : public Behaviour {
 public:
  ObjectRef animator;
  TemplateRef gunPrefab;
  Vec3 bulletOffSet{0.0f, 0.5f, 0.0f};
  float fireDelay = 0.25f;
  SoundRef shoot;

  // Shows the cooldown on "Fire", then counts it down (it keeps falling below 0).
  void onFrame() override;
  // Fires when cooled down, alive and not in open space.
  void Shooting();

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<PlayerShooting>& c);

 private:
  float cooldownTimer = 0.0f;
};

}  // namespace gs
