// leaving_save.cpp: when leaving (or an export) may save, and through whom.
#include "frontend/leaving_save.h"

#include "platform/world.h"
#include "state/shared_names.h"

namespace gs {

bool saveOnLeaving(World& world) {
  // Journeys, landings and resets wait as delayed operations; a save now would land
  // between their steps. Feedback effects waiting to expire change nothing saved.
  if (world.currentScene() != kShipScene || world.sceneChangePending()) return false;
  const ClassInfo* manager = world.classes().find("GameManager");
  Behaviour* b = manager ? world.findBehaviour(*manager) : nullptr;
  return b && world.call(*b, "Save");
}

std::optional<TransferOutcome> saveBeforeExport(World& world) {
  if (!saveOnLeaving(world) || world.session().lastWrite().ok()) return std::nullopt;
  return TransferOutcome{TransferNews::ExportFailed,
                         "the game could not save first: " + world.session().lastWrite().detail};
}

}  // namespace gs
