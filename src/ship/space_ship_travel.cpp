// space_ship_travel.cpp: choosing a star and a body, the paid journey to a
// star system and the landing on a body of the current system.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/world.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

// One star system: the stocks a journey needs and what it costs.
struct StarRow {
  std::string_view name;  // the scene name and the text kept in nomeDoSistema
  std::array<int, 4> needs;  // Carga, Energia, Consumivel, Populacao
  int rawPrice;              // taken from each of the six cargo materials
  int energyPrice;
  int consumablesPrice;
  int populationPrice;
};

// By star index.
constexpr std::array<StarRow, 4> kStars = {{
    {"Rigel", {180, 150, 140, 120}, 30, 75, 70, 60},
    {"Mintaka", {450, 470, 490, 480}, 75, 235, 245, 240},
    {"Alnilam", {210, 190, 210, 200}, 33, 95, 105, 100},
    {"Alnitak", {320, 300, 320, 310}, 53, 150, 160, 155},
}};

constexpr int kSelected = 3;  // buttomSounds item of a star or body chosen

// The star at `index`, or null outside the table.
const StarRow* starAt(int index) {
  return index >= 0 && index < static_cast<int>(kStars.size()) ? &kStars[index] : nullptr;
}

// The stocks meet the star's needs, compared in slot order.
bool meetsNeeds(const std::vector<float>& q, const StarRow& star) {
  for (int k = Carga; k <= Populacao; ++k)
    if (!(q[k] >= static_cast<float>(star.needs[k]))) return false;
  return true;
}

// The scene a landing opens: nomeDoSistema when it names one of the four
// systems. The name comes from the save file, so anything else keeps the ship
// where it is, with one line on standard error.
const std::string* landingScene() {
  const std::string& name = colony().ship.nomeDoSistema;
  for (const StarRow& star : kStars)
    if (star.name == name) return &name;
  std::fprintf(stderr, "generation-ship: '%s' is not a star system; the ship stays where it is\n", name.c_str());
  return nullptr;
}

}  // namespace

// Chooses the star of the next journey and marks it on the galaxy map.
void SpaceShipManager::SelecionarEstrela(int click) {
  indexProOutro = click;
  playSound(kSelected);
  const int here = colony().ship.indexDoSistema;
  for (int i = 0; i < static_cast<int>(estrela.size()); ++i) {
    setShown(estrela[i], i == click);
    // The ship's own system never shows a marker.
    if (i == here) setShown(estrela[i], false);
  }
}

// Chooses the body to land on and highlights it on the current system's map.
void SpaceShipManager::SelecionarCorpoCeleste(int onClick) {
  colony().ship.bodySelection = onClick;
  playSound(kSelected);
  const std::array<const std::vector<ObjectRef>*, 4> highlights = {&RigelSelected, &MintakaSelected, &AlnilamSelected,
                                                                   &AlnitakSelected};
  const int here = colony().ship.indexDoSistema;
  if (here < 0 || here >= static_cast<int>(highlights.size())) return;
  const std::vector<ObjectRef>& list = *highlights[here];
  for (int i = 0; i < static_cast<int>(list.size()); ++i) setShown(list[i], i == onClick);
}

// Pays the journey to the chosen star and schedules the arrival, or stays.
void SpaceShipManager::GoToStarSystem() {
  // A journey already paid waits for its arrival; a second tap must not pay again.
  if (travelPending) return;
  ShipState& s = colony().ship;
  s.indexDoSistema = indexProOutro;
  const StarRow* star = starAt(s.indexDoSistema);
  if (!star || !meetsNeeds(s.resourcesQuant, *star)) {
    s.indexDoSistema = s.maisUmIndex;
    return;
  }
  // The cargo total is left as it was until the next recompute.
  for (std::size_t i = 0; i + 1 < s.rawResources.size(); ++i) s.rawResources[i] -= static_cast<float>(star->rawPrice);
  s.resourcesQuant[Energia] -= static_cast<float>(star->energyPrice);
  s.resourcesQuant[Consumivel] -= static_cast<float>(star->consumablesPrice);
  s.resourcesQuant[Populacao] -= static_cast<float>(star->populationPrice);
  s.maisUmIndex = s.indexDoSistema;
  setShown(objects[0], true);
  setShown(objects[18], false);
  setShown(objects[20], true);
  setShown(objects[24], false);
  setShown(upgradeSetActiveOnOff[0], false);
  s.nomeDoSistema = star->name;
  invoke("Star", 6.0f);
  travelPending = true;
}

// Shows the landing and schedules it. A colony in conflict may land too: the
// riot is calmed only by enemies killed on a surface, so refusing the landing
// would leave the colony nothing to do but die out.
void SpaceShipManager::GoToPlanet() {
  // A landing already ordered waits for its scene; a second tap schedules nothing more.
  if (landingPending || !landingScene()) return;
  setShown(objects[15], true);
  setShown(objects[0], false);
  setShown(objects[13], false);
  invoke("Body", 2.0f);
  landingPending = true;
}

// The arrival: saves and loads the ship scene in the new system.
void SpaceShipManager::Star() {
  travelPending = false;
  saveGame();
  setShown(objects[21], true);
  world().requestSceneLoad("GenerationShip");
}

// The landing: saves and opens the current system's scene.
void SpaceShipManager::Body() {
  landingPending = false;
  saveGame();
  const std::string* scene = landingScene();
  if (!scene) return;
  setShown(objects[16], true);
  world().requestSceneLoad(*scene);
}

}  // namespace gs
