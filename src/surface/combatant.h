// combatant.h: what the astronaut and the creatures share: contacts with
// harmful tags hurt them, a hit shows on their animation, and they turn round
// to face their way. Only the damages differ, and what a hit costs.
//
// Each carries three tags of harmful objects (nameObj): item 0 hurts on a 2D
// collision, items 1 and 2 on a 2D trigger contact, each by its own damage
// (the two trigger tests are independent, so one tag in both slots hurts
// twice). A hit sets the "Damaged" animation parameter; a lasting trigger
// contact clears it.
//
//   class Player : public Combatant<float> {
//     Player() : Combatant({0.5f, 3.0f, 4.0f}) {}
//     void takeHit(float damage, bool byCollision) override;  // loses health, shows it, plays the sound
//   };
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/world.h"
#include "state/shared_names.h"
#include "surface/scene_refs.h"

namespace gs {

template <class Damage>
struct ContactDamage {
  Damage collision;      // a collision with tag item 0
  Damage firstTrigger;   // a trigger contact with tag item 1
  Damage secondTrigger;  // a trigger contact with tag item 2
};

template <class Damage>
class Combatant : public Behaviour {
 public:
  ObjectRef animator;                // the object whose animation parameters show this one
  std::vector<std::string> nameObj;  // tags of harmful objects: item 0 by collision, 1 and 2 by trigger
  bool facingRight = true;

  void onCollisionBegin(GameObject& other) override {
    if (!nameObj.empty() && other.tag == nameObj[0]) takeHit(damage_.collision, true);
  }
  void onTriggerBegin(GameObject& other) override {
    if (nameObj.size() > 1 && other.tag == nameObj[1]) takeHit(damage_.firstTrigger, false);
    if (nameObj.size() > 2 && other.tag == nameObj[2]) takeHit(damage_.secondTrigger, false);
  }
  // A lasting contact ends the hit animation.
  void onTriggerStay(GameObject& /*other*/) override { showDamaged(false); }

 protected:
  explicit Combatant(ContactDamage<Damage> damage) : damage_(damage) {}

  // One hit of `damage`: the health it costs, showDamaged(true) and the hit sound.
  virtual void takeHit(Damage damage, bool byCollision) = 0;

  // The animation parameters of this one, or null.
  AnimatorParams* animation() const { return animatorOf(world(), animator); }
  // Shows a hit, or its end.
  void showDamaged(bool damaged) const {
    if (AnimatorParams* anim = animation()) anim->setBool(kDamagedParam, damaged);
  }
  // Turns round: the facing flag toggles and the picture is mirrored.
  void turnRound() {
    facingRight = !facingRight;
    self().localScale.x = -self().localScale.x;
  }

 private:
  ContactDamage<Damage> damage_;
};

}  // namespace gs
