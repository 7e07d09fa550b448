// space_ship_views.cpp: the view switches of the ship (interior, exterior,
// upgrade panel, system map, galaxy map), the language toggle and the exit.
#include <algorithm>
#include <span>

#include "platform/localization_service.h"
#include "platform/world.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

// What a view switch does to `objects`: the entries it shows and the entries
// it hides; every other entry is left as it is.
struct ViewSwitch {
  std::span<const ShipObject> shows;
  std::span<const ShipObject> hides;
};

constexpr ShipObject kInteriorShows[] = {kShipInterior, kExteriorViewButton};
constexpr ShipObject kInteriorHides[] = {kShipExterior,   kExteriorDecks,      kSystemMapButton, kUpgradesButton,
                                         kGalaxyMapButton, kInteriorViewButton, kLanguageButton,  kLanguageHint};
constexpr ViewSwitch kInterior{kInteriorShows, kInteriorHides};

constexpr ShipObject kExteriorShows[] = {kShipExterior,    kExteriorDecks,      kSystemMapButton, kUpgradesButton,
                                         kGalaxyMapButton, kInteriorViewButton, kLanguageButton,  kLanguageHint};
constexpr ShipObject kExteriorHides[] = {kShipInterior,     kExteriorViewButton, kCargoDetail,
                                         kEnergyDetail,     kConsumablesDetail,  kPopulationDetail,
                                         kAutomationDetail, kInteriorHint,       kInteriorCrew};
constexpr ViewSwitch kExterior{kExteriorShows, kExteriorHides};

constexpr ShipObject kLeaveGalaxyShows[] = {kShipExterior,    kExteriorDecks,      kSystemMapButton, kUpgradesButton,
                                            kGalaxyMapButton, kInteriorViewButton, kShipTitle,       kLanguageButton,
                                            kResourceBar,     kLanguageHint};
constexpr ShipObject kLeaveGalaxyHides[] = {kGalaxyMapView};
constexpr ViewSwitch kLeaveGalaxy{kLeaveGalaxyShows, kLeaveGalaxyHides};

// Shows and hides the switch's entries of `objects`, in entry order.
void applySwitch(World& world, const std::vector<ObjectRef>& objects, const ViewSwitch& view) {
  auto contains = [](std::span<const ShipObject> list, std::size_t i) {
    return std::find(list.begin(), list.end(), static_cast<ShipObject>(i)) != list.end();
  };
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (contains(view.shows, i))
      world.setActive(objects[i].id, true);
    else if (contains(view.hides, i))
      world.setActive(objects[i].id, false);
  }
}

}  // namespace

// Switches to the interior view and saves.
void SpaceShipManager::VisaoInterior() {
  playSound(kSoundClickOpen);
  applySwitch(world(), objects, kInterior);
  saveGame();
}

// Switches to the exterior view and saves.
void SpaceShipManager::VisaoExterior() {
  playSound(kSoundClickClose);
  applySwitch(world(), objects, kExterior);
  saveGame();
}

// Opens the upgrade panel, or closes it and saves.
void SpaceShipManager::Upgrades() {
  if (value == 1) {
    playSound(kSoundClickOpen);
    setShown(upgradeSetActiveOnOff[kShipControls], false);
    setShown(upgradeSetActiveOnOff[kUpgradePanel], true);
    value = 0;
  } else if (value == 0) {
    playSound(kSoundClickClose);
    setShown(upgradeSetActiveOnOff[kShipControls], true);
    setShown(upgradeSetActiveOnOff[kUpgradePanel], false);
    value = 1;
    saveGame();
  }
}

// Opens or closes the system map.
void SpaceShipManager::SystemMap() {
  if (value == 1) {
    playSound(kSoundClickOpen);
    setShown(objects[kShipExterior], false);
    setShown(upgradeSetActiveOnOff[kShipControls], false);
    setShown(objects[kSystemMapView], true);
    value = 0;
  } else if (value == 0) {
    playSound(kSoundClickClose);
    setShown(objects[kShipExterior], true);
    setShown(upgradeSetActiveOnOff[kShipControls], true);
    setShown(objects[kSystemMapView], false);
    value = 1;
  }
}

// Opens the galaxy map over everything, or leaves it.
void SpaceShipManager::GalaxyMap() {
  if (anotherValue == 1) {
    setShown(upgradeSetActiveOnOff[kShipControls], true);
    playSound(kSoundClickOpen);
    hideAll(objects);
    setShown(objects[kGalaxyMapView], true);
    anotherValue = 0;
  } else if (anotherValue == 0) {
    playSound(kSoundClickClose);
    applySwitch(world(), objects, kLeaveGalaxy);
    value = 1;
    anotherValue = 1;
  }
}

// Toggles between English and Portuguese and restarts the language hint's timer.
void SpaceShipManager::Locale() {
  ShipState& s = colony().ship;
  if (s.localInt == 1) {
    playSound(kSoundClickOpen);
    s.localInt = 0;
    s.language = "Portuguese";
  } else if (s.localInt == 0) {
    playSound(kSoundClickOpen);
    s.localInt = 1;
    s.language = "English";
  } else {
    return;
  }
  LocalizationService::setCurrentLanguageEverywhere(world(), s.language);
  timerBotao = 10.0f;
}

// Saves and quits.
void SpaceShipManager::ExitButton() {
  playSound(kSoundClickClose);
  saveGame();
  world().quit();
}

}  // namespace gs
