// space_ship_manager.cpp: helpers that every concern of the ship controller
// shares: switching scene objects, playing the ship's sounds, saving and the
// feedback effects.
#include "ship/space_ship_manager.h"

#include "platform/world.h"
#include "state/game_manager.h"

namespace gs {

// Shows or hides one scene object.
void SpaceShipManager::setShown(ObjectRef ref, bool shown) { world().setActive(ref.id, shown); }

// Shows one entry of a status list and hides the others.
void SpaceShipManager::showOnly(const std::vector<ObjectRef>& list, int count, int shown) {
  for (int i = 0; i < count; ++i) setShown(list[i], i == shown);
}

// Hides every entry of a list.
void SpaceShipManager::hideAll(const std::vector<ObjectRef>& list) {
  for (ObjectRef ref : list) setShown(ref, false);
}

// Plays one of the ship's sounds from the start.
void SpaceShipManager::playSound(ShipSound item) { world().playSound(buttomSounds[item]); }

// Saves through the registered save manager; without one the game goes on unsaved.
void SpaceShipManager::saveGame() {
  if (GameManager::gm) GameManager::gm->Save();
}

// Copies an effect template at spawnDistance from its anchor, in a random direction.
void SpaceShipManager::showEffect(ShipEffect effect, ObjectRef anchor) {
  World& w = world();
  const GameObject* at = w.get(anchor);
  if (!at) return;
  const Vec3 offset = normalized(w.random().onUnitSphere()) * spawnDistance;
  w.instantiate(essesObjetos[effect].id, at->position() + offset, 0.0f);
}

}  // namespace gs
