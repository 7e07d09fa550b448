// fight.h: a star system's surface in a fight, 21 creatures and 40 shots in
// flight around the astronaut, shared by the frame and drawing benchmarks.
#pragma once

#include "platform/world.h"

namespace gs::bench {

// The busiest star-system scene shipped, or null when there is none.
const char* fightScene();

// Null when `scene` has the creature and shot templates the fight needs, else why not.
const char* fightUnavailable(const World& world);

// Colony values for a landing, before the scene loads.
void prepareLanding();

// Tops the fight up to 21 creatures and 40 shots (reloading `scene` if the world left it).
void keepTheFight(World& world, const char* scene);

// Live scene objects that are creatures (dead ones included) and shots.
int creatureCount(const World& world);
int shotCount(const World& world);

}  // namespace gs::bench
