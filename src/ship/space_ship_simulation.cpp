// space_ship_simulation.cpp: the ship's frame step (resources judged against
// their capacities, sickness, unrest and conflict), the clearing of the unrest
// and the colony-loss reset.
#include "platform/number_text.h"
#include "platform/world.h"
#include "platform/wrapping_int.h"
#include "ship/capacity_rules.h"
#include "ship/logbook_keeper.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"
#include "state/game_manager.h"

namespace gs {

// One simulation step of the colony, in a fixed order of sub-steps.
void SpaceShipManager::onFrame() {
  const float dt = deltaTime();
  ShipState& s = colony().ship;
  std::vector<float>& q = s.resourcesQuant;
  const std::vector<int>& cap = s.maxResourcesQuant;
  std::vector<int>& points = s.pontosDeInsatifacao;

  // 1. Display, from the amounts the previous frame left.
  for (int k = Carga; k <= Populacao; ++k) {
    line_.clear();
    appendTruncatedIntText(line_, q[k]);
    line_ += '/';
    appendIntText(line_, cap[k]);
    world().setText(resourcesText[k], line_);
  }

  // 2. Automation.
  if ((s.increasedPerSecondConsumivel > 0 || s.increasedPerSecondEnergia > 0) && s.integerr == 1) {
    q[Energia] += s.increasedPerSecondEnergia * dt;
    q[Consumivel] += s.increasedPerSecondConsumivel * dt;
  }

  // 3. Growth.
  q[Populacao] += increasedPerSecondPopulacao * dt;

  // 4. Panel, then the repair of negatives.
  UpgradeGenerationShipStrings();

  // 5. Cargo.
  if (overCapacity(q[Carga], cap[Carga])) {
    q[Energia] -= dt;
    showOnly(CargaStts, kResourceStatusSlots, kStatusOver);
    points[kCargoPoint] = 1;
  } else if (lowAmount(q[Carga], cap[Carga])) {
    showOnly(CargaStts, kResourceStatusSlots, kStatusLow);
    points[kCargoPoint] = 1;
  } else {
    showOnly(CargaStts, kResourceStatusSlots, kStatusNormal);
    points[kCargoPoint] = 0;
  }

  // 6. Energy; at capacity it is clamped and its status left as it was.
  if (q[Energia] >= static_cast<float>(cap[Energia])) {
    q[Energia] = static_cast<float>(cap[Energia]);
  } else if (lowAmount(q[Energia], cap[Energia])) {
    q[Consumivel] -= dt;
    diminuirPopulacao();
    showOnly(EnergiaStts, kEnergyStatusSlots, kStatusLow);
    points[kEnergyPoint] = 1;
  } else {
    showOnly(EnergiaStts, kEnergyStatusSlots, kStatusNormal);
    points[kEnergyPoint] = 0;
  }

  // 7. Consumables.
  if (overCapacity(q[Consumivel], cap[Consumivel])) {
    q[Energia] -= dt;
    showOnly(ConsumivelStts, kResourceStatusSlots, kStatusOver);
    points[kConsumablesPoint] = 1;
  } else if (lowAmount(q[Consumivel], cap[Consumivel])) {
    diminuirOutraPopulacao();
    showOnly(ConsumivelStts, kResourceStatusSlots, kStatusLow);
    points[kConsumablesPoint] = 1;
  } else {
    showOnly(ConsumivelStts, kResourceStatusSlots, kStatusNormal);
    points[kConsumablesPoint] = 0;
  }

  // 8. Population amount.
  if (overCapacity(q[Populacao], cap[Populacao])) {
    setShown(PopulationSpawner[kCrowdOvercrowded], true);
    q[Energia] -= dt;
    q[Consumivel] -= 2 * dt;
    showOnly(PopulacaoQuantStts, kResourceStatusSlots, kStatusOver);
    points[kPopulationPoint] = 1;
  } else if (lowAmount(q[Populacao], cap[Populacao])) {
    setShown(PopulationSpawner[kCrowdNormal], false);
    setShown(PopulationSpawner[kCrowdOvercrowded], false);
    showOnly(PopulacaoQuantStts, kResourceStatusSlots, kStatusLow);
    points[kPopulationPoint] = 1;
  } else {
    setShown(PopulationSpawner[kCrowdNormal], true);
    setShown(PopulationSpawner[kCrowdOvercrowded], false);
    showOnly(PopulacaoQuantStts, kResourceStatusSlots, kStatusNormal);
    points[kPopulationPoint] = 0;
  }

  // 9. Sickness wastes the colony away, but pauses during a conflict.
  if (!s.populationIsInConflict && !s.populationIsHealthy) {
    points[kSicknessPoint] = 1;
    q[Consumivel] += dt * -0.02f;
    q[Populacao] += dt * -0.02f;
    hideAll(PopulationSpawner);
    setShown(interiorStatus[kConditionWell], false);
    setShown(interiorStatus[kConditionSick], true);
    showOnly(PopulacaoSttsStts, kColonyConditionSlots, kConditionSick);
  }

  // 10. Recovery after valorRandomico seconds of good supply.
  if (q[Consumivel] >= static_cast<float>(wrappingSub(cap[Consumivel], kRecoveryMargin)) && !s.populationIsHealthy) {
    s.counterOne += dt;
    if (s.counterOne >= s.valorRandomico) {
      s.counterOne = 0.0f;
      s.populationIsHealthy = true;
      setShown(objects[kLoadingScreen], true);
      saveGame();
      world().requestSceneReload();
    }
  }

  // 11. Unrest: three points for 15 s start a conflict. The save follows the
  // reload request, so it holds the conflict and the 20.
  if (s.populationIsHealthy && pointsTotal(points, kDissatisfactionSlots) >= kUnrestPoints) {
    s.counter += dt;
    if (truncateToInt(s.counter) == kUnrestSeconds) {
      setShown(objects[kLoadingScreen], true);
      world().requestSceneReload();
      s.populationIsInConflict = true;
      s.counter = 20.0f;
      saveGame();
    }
  }

  // 12. Conflict.
  if (s.populationIsInConflict) {
    q[Consumivel] += dt * -0.02f;
    q[Populacao] += dt * -0.02f;
    hideAll(PopulationSpawner);
    setShown(interiorStatus[kConditionWell], false);
    setShown(interiorStatus[kConditionConflict], true);
    showOnly(PopulacaoSttsStts, kColonyConditionSlots, kConditionConflict);
  }

  // 13. Twenty enemies killed with every resource in order clear the unrest.
  // Only the four resource points, not the sickness one.
  if (colony().npc.inimigosMortos >= kKillsThatClearUnrest && pointsTotal(points, kSicknessPoint) == 0) invoke("ResetarCena", 2.0f);

  // 14. Colony loss.
  if (q[Populacao] < 1.0f) {
    setShown(objects[kShipInterior], false);
    q[Populacao] = 0.0f;
    setShown(objects[kColonyLostScreen], true);
    invoke("TodosMorrem", 3.0f);
  }

  // 15. The language hint goes once its timer has run out.
  timerBotao -= dt;
  if (timerBotao <= 0.0f) {
    timerBotao = -1.0f;
    setShown(objects[kLanguageHint], false);
  }
}

// An energy shortage costs half a colonist per second, except in a conflict.
void SpaceShipManager::diminuirPopulacao() {
  if (!colony().ship.populationIsInConflict) colony().ship.resourcesQuant[Populacao] += deltaTime() * -0.5f;
}

// A consumables shortage costs a colonist per second, except in a conflict.
void SpaceShipManager::diminuirOutraPopulacao() {
  if (!colony().ship.populationIsInConflict) colony().ship.resourcesQuant[Populacao] -= deltaTime();
}

// Clears the unrest after enough enemies fell, saves and reloads the ship.
void SpaceShipManager::ResetarCena() {
  ColonyState& state = colony();
  setShown(objects[kLoadingScreen], true);
  state.spawner.maximo = 0;
  state.npc.inimigosMortos = 0;
  state.ship.populationIsInConflict = false;
  setShown(interiorStatus[kConditionConflict], false);
  state.ship.counter = 0.0f;
  state.ship.pontosDeInsatifacao[kSicknessPoint] = 0;
  saveGame();
  world().requestSceneReload();
}

// The colony is lost: its logbook's record waits for the next ship, and a new colony starts.
void SpaceShipManager::TodosMorrem() {
  recordColonyLost(world().session());
  startColonyAfresh(world());
}

void startColonyAfresh(World& world) {
  // The reload takes effect after this frame, so the reset and the save still run first.
  world.requestSceneReload();
  applyColonyLoss(colony());
  if (GameManager::gm) GameManager::gm->Save();
}

}  // namespace gs
