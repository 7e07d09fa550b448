// space_ship_simulation.cpp: the ship's frame step (resources judged against
// their capacities, sickness, unrest and conflict), the clearing of the unrest
// and the colony-loss reset.
#include "platform/number_text.h"
#include "platform/world.h"
#include "platform/wrapping_int.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

// Over capacity: the amount truncated toward zero exceeds the capacity.
bool overCapacity(float amount, int capacity) { return truncateToInt(amount) > capacity; }

// Low: below a quarter of the capacity, the quarter taken in integer division.
bool low(float amount, int capacity) { return amount < static_cast<float>(capacity / 4); }

// The sum of the first `count` dissatisfaction points; a saved point may hold any int, so it wraps.
int pointsTotal(const std::vector<int>& points, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total = wrappingAdd(total, points[i]);
  return total;
}

// Status objects of a resource.
constexpr int kNormal = 0;
constexpr int kLow = 1;
constexpr int kOver = 2;

// Condition objects of the population.
constexpr int kSick = 1;
constexpr int kConflict = 2;

}  // namespace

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
    showOnly(CargaStts, 3, kOver);
    points[0] = 1;
  } else if (low(q[Carga], cap[Carga])) {
    showOnly(CargaStts, 3, kLow);
    points[0] = 1;
  } else {
    showOnly(CargaStts, 3, kNormal);
    points[0] = 0;
  }

  // 6. Energy; at capacity it is clamped and its status left as it was.
  if (q[Energia] >= static_cast<float>(cap[Energia])) {
    q[Energia] = static_cast<float>(cap[Energia]);
  } else if (low(q[Energia], cap[Energia])) {
    q[Consumivel] -= dt;
    diminuirPopulacao();
    showOnly(EnergiaStts, 2, kLow);
    points[1] = 1;
  } else {
    showOnly(EnergiaStts, 2, kNormal);
    points[1] = 0;
  }

  // 7. Consumables.
  if (overCapacity(q[Consumivel], cap[Consumivel])) {
    q[Energia] -= dt;
    showOnly(ConsumivelStts, 3, kOver);
    points[2] = 1;
  } else if (low(q[Consumivel], cap[Consumivel])) {
    diminuirOutraPopulacao();
    showOnly(ConsumivelStts, 3, kLow);
    points[2] = 1;
  } else {
    showOnly(ConsumivelStts, 3, kNormal);
    points[2] = 0;
  }

  // 8. Population amount.
  if (overCapacity(q[Populacao], cap[Populacao])) {
    setShown(PopulationSpawner[2], true);
    q[Energia] -= dt;
    q[Consumivel] -= 2 * dt;
    showOnly(PopulacaoQuantStts, 3, kOver);
    points[3] = 1;
  } else if (low(q[Populacao], cap[Populacao])) {
    setShown(PopulationSpawner[1], false);
    setShown(PopulationSpawner[2], false);
    showOnly(PopulacaoQuantStts, 3, kLow);
    points[3] = 1;
  } else {
    setShown(PopulationSpawner[1], true);
    setShown(PopulationSpawner[2], false);
    showOnly(PopulacaoQuantStts, 3, kNormal);
    points[3] = 0;
  }

  // 9. Sickness wastes the colony away, but pauses during a conflict.
  if (!s.populationIsInConflict && !s.populationIsHealthy) {
    points[4] = 1;
    q[Consumivel] += dt * -0.02f;
    q[Populacao] += dt * -0.02f;
    hideAll(PopulationSpawner);
    setShown(interiorStatus[0], false);
    setShown(interiorStatus[kSick], true);
    showOnly(PopulacaoSttsStts, 3, kSick);
  }

  // 10. Recovery after valorRandomico seconds of good supply.
  if (q[Consumivel] >= static_cast<float>(wrappingSub(cap[Consumivel], 10)) && !s.populationIsHealthy) {
    s.counterOne += dt;
    if (s.counterOne >= s.valorRandomico) {
      s.counterOne = 0.0f;
      s.populationIsHealthy = true;
      setShown(objects[16], true);
      saveGame();
      world().requestSceneReload();
    }
  }

  // 11. Unrest: three points for 15 s start a conflict. The save follows the
  // reload request, so it holds the conflict and the 20.
  if (s.populationIsHealthy && pointsTotal(points, 5) >= 3) {
    s.counter += dt;
    if (truncateToInt(s.counter) == 15) {
      setShown(objects[16], true);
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
    setShown(interiorStatus[0], false);
    setShown(interiorStatus[kConflict], true);
    showOnly(PopulacaoSttsStts, 3, kConflict);
  }

  // 13. Twenty enemies killed with every resource in order clear the unrest.
  if (colony().npc.inimigosMortos >= kKillsThatClearUnrest && pointsTotal(points, 4) == 0) invoke("ResetarCena", 2.0f);

  // 14. Colony loss.
  if (q[Populacao] < 1.0f) {
    setShown(objects[1], false);
    q[Populacao] = 0.0f;
    setShown(objects[23], true);
    invoke("TodosMorrem", 3.0f);
  }

  // 15. The language hint goes once its timer has run out.
  timerBotao -= dt;
  if (timerBotao <= 0.0f) {
    timerBotao = -1.0f;
    setShown(objects[25], false);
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
  setShown(objects[16], true);
  state.spawner.maximo = 0;
  state.npc.inimigosMortos = 0;
  state.ship.populationIsInConflict = false;
  setShown(interiorStatus[2], false);
  state.ship.counter = 0.0f;
  state.ship.pontosDeInsatifacao[4] = 0;
  saveGame();
  world().requestSceneReload();
}

// The colony is lost: a new colony with dearer science, saved, on a reloaded ship.
void SpaceShipManager::TodosMorrem() {
  // The reload takes effect after this frame, so the reset and the save still run first.
  world().requestSceneReload();
  applyColonyLoss(colony());
  saveGame();
}

}  // namespace gs
