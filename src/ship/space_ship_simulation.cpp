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

// What a verdict on a stock costs the others, per second.
struct StockCost {
  float energy = 0.0f;
  float consumables = 0.0f;
  void (SpaceShipManager::*population)() = nullptr;  // the colonists it costs, except in a conflict
};

// How the frame step judges one stock: the verdict (normal, low or over
// capacity) shows on its status list and sets its dissatisfaction point, and
// a low or over stock costs the others.
struct StockRule {
  ShipResource stock;
  std::vector<ObjectRef> SpaceShipManager::*status;  // one object per verdict
  int statusSlots;
  Dissatisfaction point;
  bool heldAtCapacity;  // at its capacity it is clamped there, its status and point left as they were
  StockCost whenOver;
  StockCost whenLow;
  bool showsCrowd;      // the crowd pictures of PopulationSpawner follow the verdict
};

namespace {

using M = SpaceShipManager;

constexpr StockRule kStockRules[] = {
    {Carga, &M::CargaStts, kResourceStatusSlots, kCargoPoint, false, {.energy = 1.0f}, {}, false},
    {Energia, &M::EnergiaStts, kEnergyStatusSlots, kEnergyPoint, true, {},
     {.consumables = 1.0f, .population = &M::diminuirPopulacao}, false},
    {Consumivel, &M::ConsumivelStts, kResourceStatusSlots, kConsumablesPoint, false, {.energy = 1.0f},
     {.population = &M::diminuirOutraPopulacao}, false},
    {Populacao, &M::PopulacaoQuantStts, kResourceStatusSlots, kPopulationPoint, false,
     {.energy = 1.0f, .consumables = 2.0f}, {}, true},
};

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

  // 5. Cargo. 6. Energy. 7. Consumables. 8. Population amount. One judgement
  // each, in this order: each reads what the ones before it left.
  for (const StockRule& rule : kStockRules) judgeStock(rule, dt);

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

// Judges one stock against its capacity and applies the verdict.
void SpaceShipManager::judgeStock(const StockRule& rule, float dt) {
  ShipState& s = colony().ship;
  std::vector<float>& q = s.resourcesQuant;
  const int capacity = s.maxResourcesQuant[rule.stock];
  if (rule.heldAtCapacity && q[rule.stock] >= static_cast<float>(capacity)) {
    q[rule.stock] = static_cast<float>(capacity);
    return;
  }
  const ResourceStatus verdict = overCapacity(q[rule.stock], capacity) ? kStatusOver
                                 : lowAmount(q[rule.stock], capacity)  ? kStatusLow
                                                                       : kStatusNormal;
  if (verdict != kStatusNormal) {
    const StockCost& cost = verdict == kStatusOver ? rule.whenOver : rule.whenLow;
    q[Energia] -= cost.energy * dt;
    q[Consumivel] -= cost.consumables * dt;
    if (cost.population) (this->*cost.population)();
  }
  if (rule.showsCrowd) showCrowd(verdict);
  showOnly(this->*rule.status, rule.statusSlots, verdict);
  s.pontosDeInsatifacao[rule.point] = verdict == kStatusNormal ? 0 : 1;
}

// The crowd pictures: a normal crowd while the population is in order, the
// overcrowded one added while it is over capacity, none while it is low.
void SpaceShipManager::showCrowd(ResourceStatus verdict) {
  if (verdict == kStatusOver) {
    setShown(PopulationSpawner[kCrowdOvercrowded], true);
    return;
  }
  setShown(PopulationSpawner[kCrowdNormal], verdict == kStatusNormal);
  setShown(PopulationSpawner[kCrowdOvercrowded], false);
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
