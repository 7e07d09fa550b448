// space_ship_start.cpp: the ship scene's start: recovery time, growth rate,
// cargo total, the astronaut's health, the current system's background and
// map, the ship parts earned by upgrades and the language.
#include "platform/localization_service.h"
#include "platform/world.h"
#include "ship/capacity_rules.h"
#include "ship/ship_parts.h"
#include "ship/space_ship_manager.h"

namespace gs {

// Sets the scene up from the colony state, once per load of the ship scene.
void SpaceShipManager::onStart() {
  World& w = world();
  ColonyState& state = colony();
  ShipState& s = state.ship;

  s.valorRandomico = static_cast<float>(w.random().rangeInt(kShortestRecovery, kLongestRecovery + 1));
  increasedPerSecondPopulacao = 0.01f;
  AtualizarCarga();
  state.player.health = state.player.maxHealth;

  // Only the current system's background and map stay.
  for (std::size_t k = 0; k < BG.size(); ++k) {
    const bool here = static_cast<int>(k) == s.indexDoSistema;
    const ObjectId map = k < SystemMapToActive.size() ? SystemMapToActive[k].id : ObjectId{};
    if (here) {
      w.setActive(BG[k].id, true);
      w.setActive(map, true);
    } else {
      w.destroy(BG[k].id);
      w.destroy(map);
    }
  }

  // A sick or warring colony hears no background.
  if (!s.populationIsHealthy || s.populationIsInConflict)
    for (SoundRef bg : BG)
      if (SoundSource* sound = w.sound(bg)) sound->enabled = false;

  const std::span<const ShipPart> parts = shipParts();
  for (std::size_t i = 0; i < parts.size() && i < GenerationShipParts.size(); ++i)
    if (partEarned(parts[i], s)) setShown(GenerationShipParts[i], true);

  if (LocalizationService* service = LocalizationService::first(w)) service->addLanguage(s.language);
  keepLocalizationOnce();
}

// Keeps this scene's localisation object across loads, unless one was kept before.
void SpaceShipManager::keepLocalizationOnce() {
  World& w = world();
  // A localisation object kept by an earlier load of this scene stays the only one.
  for (ObjectId id : w.objects()) {
    const GameObject* o = w.get(id);
    if (o && id != localizationObject.id && !o->destroyPending() && !o->isTemplate() &&
        o->behaviour<LocalizationService>()) {
      w.destroy(localizationObject.id);
      return;
    }
  }
  w.keepAcrossLoads(localizationObject.id);
}

}  // namespace gs
