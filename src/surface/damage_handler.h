// damage_handler.h: a hit counter that removes its object after enough collisions.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class DamageHandler : public Behaviour {
 public:
  int health = 1;
  std::string nameObj;

  // A collision with the named tag costs 2, any other collision 1.
  void onCollisionBegin(GameObject& other) override;
  // Removes the object once its health is used up.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<DamageHandler>& c);
};

}  // namespace gs
