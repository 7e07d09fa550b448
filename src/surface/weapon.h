// weapon.h: what both weapons share, the creature's (NPCFiring) and the
// astronaut's (PlayerShooting): the shot template and where it leaves, the
// delay between shots with its cooldown, and the shot's sound.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"
#include "platform/world.h"
#include "surface/scene_refs.h"

namespace gs {

class Weapon : public Behaviour {
 public:
  TemplateRef gunPrefab;
  Vec3 bulletOffSet{0.0f, 0.5f, 0.0f};  // where the shot starts, in the weapon's rotated frame
  float fireDelay = 0.25f;              // seconds between shots
  SoundRef shoot;

 protected:
  float cooldownTimer = 0.0f;  // seconds until the next shot may leave

  // Plays the shot's sound, starts the cooldown again and copies the shot at
  // its offset in the weapon's frame, with the weapon's rotation.
  void fire() {
    world().playSound(shoot);
    cooldownTimer = fireDelay;
    spawnInFrame(world(), self(), gunPrefab, bulletOffSet);
  }

  // Names the shared fields for scenes and the runner.
  template <class T>
  static void describeWeapon(ClassBuilder<T>& c) {
    c.field("gunPrefab", &Weapon::gunPrefab)
        .field("bulletOffSet", &Weapon::bulletOffSet)
        .field("fireDelay", &Weapon::fireDelay)
        .privateField("cooldownTimer", &Weapon::cooldownTimer)
        .field("shoot", &Weapon::shoot);
  }
};

}  // namespace gs
