// save_game.cpp: finds the save manager by class name and saves.
#include "surface/save_game.h"

#include "platform/world.h"

namespace gs {

void saveGame(World& world) {
  const ClassInfo* manager = world.classes().find("GameManager");
  if (!manager) return;
  if (Behaviour* gm = world.findBehaviour(*manager)) world.call(*gm, "Save");
}

}  // namespace gs
