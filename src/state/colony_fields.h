// colony_fields.h: publishes the colony state under its owners' class names
// (SpaceShipManager.resourcesQuant, Player.health, ...) for the runner.
#pragma once

#include "platform/reflection.h"

namespace gs {

void registerColonyFields(ClassRegistry& registry);

}  // namespace gs
