// select_body.cpp: the landing's choice of body.
#include "ship/select_body.h"

#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {

void SelectBody::describe(ClassBuilder<SelectBody>& c) { c.field("bodies", &SelectBody::bodies); }

// A choice outside the list matches no entry, so every body goes.
void SelectBody::onCreate() {
  ColonyState& c = colony();
  // The spawners count the creatures alive in this scene only: those a previous
  // landing left behind, and the enemies a peaceful landing spawned (they remove
  // themselves at once), are gone. Without this the saved count climbs to 21
  // and a later conflict sees no spawns at all.
  c.spawner.maximo = 0;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (static_cast<long>(i) == static_cast<long>(c.ship.bodySelection) - 1)
      world().setActive(bodies[i].id, true);
    else
      world().destroy(bodies[i].id);
  }
  c.player.health = c.player.maxHealth;
}

}  // namespace gs
