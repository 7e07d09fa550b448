// leaving_save.cpp: when leaving may save, and through whom.
#include "frontend/leaving_save.h"

#include "platform/world.h"
#include "state/shared_names.h"

namespace gs {

bool saveOnLeaving(World& world) {
  // Journeys and landings wait as delayed operations; a save now would land between their steps.
  if (world.currentScene() != kShipScene || world.sceneLoadPending() || world.pendingInvokes() > 0) return false;
  const ClassInfo* manager = world.classes().find("GameManager");
  Behaviour* b = manager ? world.findBehaviour(*manager) : nullptr;
  return b && world.call(*b, "Save");
}

}  // namespace gs
