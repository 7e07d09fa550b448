// distance.cpp: the proximity switch's frame step, once per item.
#include "surface/distance.h"

#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {

void Distance::describe(ClassBuilder<Distance>& c) {
  c.field("ativarIsso", &Distance::ativarIsso).field("player", &Distance::player).field("distance", &Distance::distance);
}

// Every item counts the shared timer down once, so each item speeds up the hiding.
void Distance::onFrame() {
  float& timer = colony().collect.timer;
  const GameObject* astronaut = world().get(player);
  for (ObjectRef item : ativarIsso) {
    if (astronaut && distance2D(astronaut->position(), self().position()) <= distance) {
      world().setActive(item.id, true);
      timer = 1.0f;
    }
    timer -= deltaTime();
    if (timer < 0.0f) {
      world().setActive(item.id, false);
      timer = -1.0f;
    }
  }
}

}  // namespace gs
