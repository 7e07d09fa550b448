// player_shooting.h: the astronaut's weapon, fired by the on-screen fire button.
#pragma once

#include "platform/reflection.h"
#include "surface/weapon.h"

namespace gs {

class PlayerShooting : public Weapon {
 public:
  ObjectRef animator;  // receives "Fire", the cooldown

  // Shows the cooldown on "Fire", then counts it down (it keeps falling below 0).
  void onFrame() override;
  // Fires when cooled down, alive and not in open space.
  void Shooting();

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<PlayerShooting>& c);
};

}  // namespace gs
