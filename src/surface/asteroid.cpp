// asteroid.cpp: the asteroid's trigger distance and explosion.
#include "surface/asteroid.h"

#include "platform/world.h"
#include "state/shared_names.h"
#include "surface/scene_refs.h"

namespace gs {

// Each frame the asteroid measures its flat distance to the player object and, once close enough,
// spawns the explosion and then destroys itself.
void Asteroid::describe(ClassBuilder<Asteroid>& c) {
  c.field("explosion", &Asteroid::explosion)
      .field("player", &Asteroid::player)
      .field("distanceBetween", &Asteroid::distanceBetween)
      .field("explosionOffset", &Asteroid::explosionOffset);
}

void Asteroid::onCreate() { findTagged(world(), kPlayerTag, player); }

void Asteroid::onFrame() {
  const GameObject* p = world().get(player);
  // The limit itself counts as close: at the default 3.0, a distance of 3.0 explodes.
  if (!p || distance2D(p->position(), self().position()) > distanceBetween) return;
  spawnInFrame(world(), self(), explosion, explosionOffset);
  world().destroy(self().id());
}

}  // namespace gs
