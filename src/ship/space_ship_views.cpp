// space_ship_views.cpp: the view switches of the ship (interior, exterior,
// upgrade panel, system map, galaxy map), the language toggle and the exit.
#include <string_view>

#include "platform/localization_service.h"
#include "platform/world.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

// What a switch does to each entry of `objects`, by entry index:
// '1' shows it, '0' hides it, '.' leaves it alone; entries 26 and on are left alone.
//                                         entry 0         1         2
//                                               01234567890123456789012345
constexpr std::string_view kInterior =          "010100.....00.........0..0";
constexpr std::string_view kExterior =          "1010110000011.0..0....1..1";
constexpr std::string_view kLeaveGalaxy =       "1.1.11.....11.....01..1.11";
static_assert(kInterior.size() == 26 && kExterior.size() == 26 && kLeaveGalaxy.size() == 26);

// Applies one column of the view table to `objects`.
void applySwitch(World& world, const std::vector<ObjectRef>& objects, std::string_view column) {
  for (std::size_t i = 0; i < column.size() && i < objects.size(); ++i)
    if (column[i] != '.') world.setActive(objects[i].id, column[i] == '1');
}

}  // namespace

// Switches to the interior view and saves.
void SpaceShipManager::VisaoInterior() {
  playSound(0);
  applySwitch(world(), objects, kInterior);
  saveGame();
}

// Switches to the exterior view and saves.
void SpaceShipManager::VisaoExterior() {
  playSound(1);
  applySwitch(world(), objects, kExterior);
  saveGame();
}

// Opens the upgrade panel, or closes it and saves.
void SpaceShipManager::Upgrades() {
  if (value == 1) {
    playSound(0);
    setShown(upgradeSetActiveOnOff[0], false);
    setShown(upgradeSetActiveOnOff[1], true);
    value = 0;
  } else if (value == 0) {
    playSound(1);
    setShown(upgradeSetActiveOnOff[0], true);
    setShown(upgradeSetActiveOnOff[1], false);
    value = 1;
    saveGame();
  }
}

// Opens or closes the system map.
void SpaceShipManager::SystemMap() {
  if (value == 1) {
    playSound(0);
    setShown(objects[0], false);
    setShown(upgradeSetActiveOnOff[0], false);
    setShown(objects[13], true);
    value = 0;
  } else if (value == 0) {
    playSound(1);
    setShown(objects[0], true);
    setShown(upgradeSetActiveOnOff[0], true);
    setShown(objects[13], false);
    value = 1;
  }
}

// Opens the galaxy map over everything, or leaves it.
void SpaceShipManager::GalaxyMap() {
  if (anotherValue == 1) {
    setShown(upgradeSetActiveOnOff[0], true);
    playSound(0);
    hideAll(objects);
    setShown(objects[18], true);
    anotherValue = 0;
  } else if (anotherValue == 0) {
    playSound(1);
    applySwitch(world(), objects, kLeaveGalaxy);
    value = 1;
    anotherValue = 1;
  }
}

// Toggles between English and Portuguese and restarts the language hint's timer.
void SpaceShipManager::Locale() {
  ShipState& s = colony().ship;
  if (s.localInt == 1) {
    playSound(0);
    s.localInt = 0;
    s.language = "Portuguese";
  } else if (s.localInt == 0) {
    playSound(0);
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
  playSound(1);
  saveGame();
  world().quit();
}

}  // namespace gs
