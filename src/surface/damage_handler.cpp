// damage_handler.cpp: counting hits and removing the object.
#include "surface/damage_handler.h"

#include "platform/world.h"

namespace gs {

// Collisions only lower health; the object is destroyed in onFrame.
void DamageHandler::describe(ClassBuilder<DamageHandler>& c) {
  c.field("health", &DamageHandler::health).field("nameObj", &DamageHandler::nameObj);
}

void DamageHandler::onCollisionBegin(GameObject& other) {
  // The named tag also takes the common loss below: health 3 drops to 1.
  if (other.tag == nameObj) health -= 1;
  health -= 1;
}

void DamageHandler::onFrame() {
  if (health <= 0) world().destroy(self().id());
}

}  // namespace gs
