// space_ship_travel.cpp: choosing a star and a body, the paid journey to a
// star system and the landing on a body of the current system.
#include <string>

#include "platform/log.h"
#include "platform/notice.h"
#include "platform/world.h"
#include "ship/body_contents.h"
#include "ship/journey_check.h"
#include "ship/landing_info.h"
#include "ship/refusals.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"
#include "ship/star_systems.h"
#include "state/shared_names.h"

namespace gs {

namespace {

// The scene a landing opens: nomeDoSistema when it names a star system. The
// name comes from the save file, so anything else keeps the ship where it is,
// with one line on standard error.
const std::string* landingScene() {
  const std::string& name = colony().ship.nomeDoSistema;
  if (starNamed(name)) return &name;
  logFault("'" + name + "' is not a star system; the ship stays where it is");
  return nullptr;
}

}  // namespace

// Chooses the star of the next journey and marks it on the galaxy map.
void SpaceShipManager::SelecionarEstrela(int click) {
  indexProOutro = click;
  playSound(kSoundSelect);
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
  playSound(kSoundSelect);
  const int here = colony().ship.indexDoSistema;
  if (here < 0 || here >= static_cast<int>(bodyHighlights.size())) return;
  const std::vector<ObjectRef>& list = bodyHighlights[static_cast<std::size_t>(here)];
  for (int i = 0; i < static_cast<int>(list.size()); ++i) setShown(list[i], i == onClick);
}

// Pays the journey to the chosen star and schedules the arrival, or stays.
void SpaceShipManager::GoToStarSystem() {
  // A journey already paid waits for its arrival; a second tap must not pay again.
  if (travelPending) return;
  ShipState& s = colony().ship;
  s.indexDoSistema = indexProOutro;
  const StarSystem* star = starAt(s.indexDoSistema);
  if (!star || !journeyAllowed(*star, s.resourcesQuant)) {
    s.indexDoSistema = s.maisUmIndex;
    // The rule says nothing; the galaxy map's notice says what is missing.
    if (star) Notice::tell(world(), kJourneyChannel, journeyRefusal(checkJourney(*star, s), s));
    return;
  }
  // The cargo total is left as it was until the next recompute.
  for (std::size_t i = 0; i + 1 < s.rawResources.size(); ++i) s.rawResources[i] -= static_cast<float>(star->rawPrice);
  s.resourcesQuant[Energia] -= static_cast<float>(star->energyPrice);
  s.resourcesQuant[Consumivel] -= static_cast<float>(star->consumablesPrice);
  s.resourcesQuant[Populacao] -= static_cast<float>(star->populationPrice);
  s.maisUmIndex = s.indexDoSistema;
  setShown(objects[kShipExterior], true);
  setShown(objects[kGalaxyMapView], false);
  setShown(objects[kTravelSequence], true);
  setShown(objects[kResourceBar], false);
  setShown(upgradeSetActiveOnOff[kShipControls], false);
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
  // With no body of the system chosen the body's scene would keep none, yet charge the landing
  // and set the astronaut down in an empty black world: refused, nothing charged. (A system
  // whose scene the page is still fetching is not asked how many it has: the landing waits.)
  const int chosen = colony().ship.bodySelection;
  const bool coming = world().sceneComing(colony().ship.nomeDoSistema);
  const std::size_t bodies = coming ? 0 : bodyContentsOf(world(), colony().ship.nomeDoSistema).size();
  if (chosen < 1 || (!coming && static_cast<std::size_t>(chosen) > bodies)) {
    playSound(kSoundRefused);
    Notice::tell(world(), kLandButtonChannel, Message("notice.landing.chooseBody"));
    return;
  }
  setShown(objects[kLandingSequence], true);
  setShown(objects[kShipExterior], false);
  setShown(objects[kSystemMapView], false);
  invoke("Body", 2.0f);
  landingPending = true;
  // The costs never hold a landing back; the notice over the sequence says what a short stock means.
  const LandingInfo* info = LandingInfo::chosen(world());
  const Message shortfall = info ? landingShortfall(*info, colony()) : Message();
  if (!shortfall.empty()) Notice::tell(world(), kLandingChannel, shortfall);
}

// The arrival: saves and loads the ship scene in the new system.
void SpaceShipManager::Star() {
  travelPending = false;
  saveGame();
  setShown(objects[kArrivalScreen], true);
  world().requestSceneLoad(kShipScene);
}

// The landing: saves and opens the current system's scene.
void SpaceShipManager::Body() {
  landingPending = false;
  saveGame();
  const std::string* scene = landingScene();
  if (!scene) return;
  setShown(objects[kLoadingScreen], true);
  world().requestSceneLoad(*scene);
}

}  // namespace gs
