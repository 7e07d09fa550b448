// upgrade_catalog.cpp: the upgrade table and the one purchase rule that every
// upgrade button follows.
#include "ship/upgrade_catalog.h"

#include <string>
#include <vector>

#include "platform/notice.h"
#include "platform/world.h"
#include "platform/wrapping_int.h"
#include "ship/refusals.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

using S = ShipState;

// A price part paid from a raw material.
constexpr CostPart raw(RawResource slot, std::vector<int> S::*table, int entry, int step) {
  // The table is a pointer to a member of ShipState, so a constant row can name a cost vector
  // before any colony exists; costOf binds it to the colony's ship.
  return {Stock::Raw, slot, table, entry, step};
}

// A price part paid from energy or consumables.
constexpr CostPart ship(ShipResource slot, std::vector<int> S::*table, int entry, int step) {
  return {Stock::Ship, slot, table, entry, step};
}

// A capacity upgrade; `yieldSlot` is the cargaRandom slot it raises, or -1.
UpgradeRow capacity(const char* op, std::array<CostPart, 4> parts, int count, ShipResource slot, int step,
                    int yieldSlot) {
  // The null accessor and zero float step are never used for these rows, because buyUpgrade and
  // the panel's effect text choose by effect kind before touching them.
  return {op, parts, count, EffectKind::Capacity, slot, step, yieldSlot, nullptr, 0.0f};
}

// An upgrade that adds `step` to a float field of the colony.
UpgradeRow amount(const char* op, std::array<CostPart, 4> parts, int count, EffectKind kind,
                  float& (*field)(ColonyState&), float step) {
  // The field function returns a reference, so adding through it changes the colony itself. The -1
  // keeps buyUpgrade from raising a yield bound; the zero capacity slot is not read for these
  // kinds.
  return {op, parts, count, kind, 0, 0, -1, field, step};
}

// Row order and part order fix which panel label each line goes to, since the panel counts through
// both. Each pair of cost table and entry belongs to one row, so buying one upgrade leaves the
// prices of the others alone. Within a row no stock appears twice: the parts are tested one by one
// against the full stock, so two parts on the same stock could both pass and together overdraw it.
// A row of three parts leaves its fourth with a null table, which partCount keeps out of every
// loop.
const UpgradeRow kCatalog[] = {
    capacity("AumentarCapacidadeCarga",
             {raw(Carbono, &S::HowMuchRawResourcesCarbono, 0, 1), raw(Metal, &S::HowMuchRawResourcesMetal, 0, 2),
              ship(Energia, &S::HowMuchResourcesEnergia, 0, 3)},
             3, Carga, 10, 0),
    capacity("AumentarCapacidadeEnergia",
             {raw(Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 0, 3), raw(Helio3, &S::HowMuchRawResourcesHelio3, 0, 1),
              raw(Uranio, &S::HowMuchRawResourcesUranio, 0, 2), raw(Metal, &S::HowMuchRawResourcesMetal, 1, 5)},
             4, Energia, 15, 1),
    amount("AutomatizarEnergia",
           {raw(Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 1, 5), raw(Helio3, &S::HowMuchRawResourcesHelio3, 1, 4),
            raw(Uranio, &S::HowMuchRawResourcesUranio, 1, 3), raw(DadosCientificos, &S::HowMuchDadosCientificos, 0, 1)},
           4, EffectKind::Amount, [](ColonyState& c) -> float& { return c.ship.increasedPerSecondEnergia; }, 0.1f),
    capacity("AumentarCapacidadeConsumivel",
             {raw(Carbono, &S::HowMuchRawResourcesCarbono, 1, 5), raw(Agua, &S::HowMuchRawResourcesAgua, 0, 3),
              raw(Metal, &S::HowMuchRawResourcesMetal, 2, 5), ship(Energia, &S::HowMuchResourcesEnergia, 1, 2)},
             4, Consumivel, 10, 2),
    amount("AutomatizarConsumivel",
           {raw(Carbono, &S::HowMuchRawResourcesCarbono, 2, 3), raw(Agua, &S::HowMuchRawResourcesAgua, 1, 4),
            ship(Energia, &S::HowMuchResourcesEnergia, 2, 5)},
           3, EffectKind::Amount, [](ColonyState& c) -> float& { return c.ship.increasedPerSecondConsumivel; }, 0.075f),
    capacity("AumentarCapacidadePopulacao",
             {raw(Carbono, &S::HowMuchRawResourcesCarbono, 3, 2), raw(Agua, &S::HowMuchRawResourcesAgua, 2, 5),
              raw(Metal, &S::HowMuchRawResourcesMetal, 3, 4), ship(Energia, &S::HowMuchResourcesEnergia, 3, 3)},
             4, Populacao, 10, -1),
    amount("HotPlanets",
           {raw(DadosCientificos, &S::HowMuchDadosCientificos, 1, 25), raw(Agua, &S::HowMuchRawResourcesAgua, 3, 2),
            raw(Metal, &S::HowMuchRawResourcesMetal, 4, 10), raw(Uranio, &S::HowMuchRawResourcesUranio, 2, 3)},
           4, EffectKind::Amount, [](ColonyState& c) -> float& { return c.player.suitTemperature[kHeat]; }, 0.01f),
    amount("ColdPlanets",
           {raw(DadosCientificos, &S::HowMuchDadosCientificos, 2, 25), raw(Carbono, &S::HowMuchRawResourcesCarbono, 4, 10),
            raw(Metal, &S::HowMuchRawResourcesMetal, 5, 2), raw(Uranio, &S::HowMuchRawResourcesUranio, 3, 3)},
           4, EffectKind::Amount, [](ColonyState& c) -> float& { return c.player.suitTemperature[kCold]; }, 0.01f),
    amount("RadiationProtection",
           {raw(DadosCientificos, &S::HowMuchDadosCientificos, 3, 50), raw(Carbono, &S::HowMuchRawResourcesCarbono, 5, 10),
            raw(Metal, &S::HowMuchRawResourcesMetal, 6, 10), raw(Helio3, &S::HowMuchRawResourcesHelio3, 2, 20)},
           4, EffectKind::Amount, [](ColonyState& c) -> float& { return c.player.suitRad; }, 0.015f),
    amount("DiseaseProtection",
           {raw(DadosCientificos, &S::HowMuchDadosCientificos, 4, 120), raw(Agua, &S::HowMuchRawResourcesAgua, 4, 5),
            ship(Consumivel, &S::HowMuchResourcesConsumivel, 0, 10),
            raw(Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 2, 5)},
           4, EffectKind::Amount, [](ColonyState& c) -> float& { return c.body.doencaMenosMenos; }, 0.5f),
    amount("IncreaseMaxHealth",
           {raw(DadosCientificos, &S::HowMuchDadosCientificos, 5, 150), raw(Agua, &S::HowMuchRawResourcesAgua, 5, 7),
            ship(Consumivel, &S::HowMuchResourcesConsumivel, 1, 12),
            raw(Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 3, 7)},
           4, EffectKind::Ceiling, [](ColonyState& c) -> float& { return c.player.maxHealth; }, 1.0f),
};

}  // namespace

// The table, in the order of the panel.
std::span<const UpgradeRow> upgradeCatalog() { return kCatalog; }

std::string_view upgradeCaption(std::string_view operation) {
  // Built once, on the first call, and not changed afterwards, so the views handed out stay valid
  // after the return. The keys follow the order of kCatalog, which lets the search below use one
  // index for both.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const UpgradeRow& row : kCatalog) out.push_back(std::string("ship.upgrade.") + row.operation);
    return out;
  }();
  for (std::size_t i = 0; i < std::size(kCatalog); ++i)
    if (kCatalog[i].operation == operation) return keys[i];
  return {};
}

// One price line per price part.
std::size_t upgradePriceLines() {
  // With nine rows of four parts and two of three this gives 42, the number of price labels the
  // panel writes to.
  std::size_t lines = 0;
  for (const UpgradeRow& row : kCatalog) lines += static_cast<std::size_t>(row.partCount);
  return lines;
}

// The current value of a cost entry.
int& costOf(ColonyState& state, const CostPart& part) { return (state.ship.*part.table)[part.entry]; }

// The stock that pays a cost part.
float& stockOf(ColonyState& state, const CostPart& part) {
  // The same slot number means a different stock in each array, so the stock kind must be looked
  // at first.
  return part.stock == Stock::Raw ? state.ship.rawResources[part.slot] : state.ship.resourcesQuant[part.slot];
}

// Tests the parts in order and stops at the first short one.
const CostPart* firstShortPart(const UpgradeRow& row, ColonyState& state) {
  // partCount bounds the loop, not the array's size, as an unused part has no table to read.
  for (int i = 0; i < row.partCount; ++i) {
    const CostPart& p = row.parts[i];
    if (!canPay(state, p)) return &p;
  }
  return nullptr;
}

// Works in a fixed order: test everything, pay, apply the effect, raise the prices. Nothing is
// written before the tests have passed, so a refusal needs no undoing.
bool buyUpgrade(const UpgradeRow& row, ColonyState& state) {
  const CostPart* const begin = row.parts.data();
  const CostPart* const end = begin + row.partCount;

  // Every part in order, the first short stock ends the testing; then the population's health.
  if (firstShortPart(row, state) || !state.ship.populationIsHealthy) return false;

  // Pays the prices that were just tested, which is why the costs rise only further down. Each
  // stock was at least its cost, so none drops below zero here.
  for (const CostPart* p = begin; p != end; ++p) stockOf(state, *p) -= static_cast<float>(costOf(state, *p));
  // Comes after the payments so that the cargo is worked out from the reduced raw materials.
  AtualizarCarga(state.ship);

  // Saved ints may stand anywhere, INT_MAX included: the rises wrap as 32-bit ints do.
  if (row.effect == EffectKind::Capacity) {
    int& capacity = state.ship.maxResourcesQuant[row.capacitySlot];
    // For example, a capacity of INT_MAX raised by 10 becomes -2147483639, where a plain signed
    // addition would be undefined.
    capacity = wrappingAdd(capacity, row.capacityStep);
  } else {
    // Amount and Ceiling rows share this step; they differ only in how the panel writes the value.
    row.amount(state) += row.amountStep;
  }

  // Each entry rises by its own step: costs of 10, 20 and 30 for AumentarCapacidadeCarga, with
  // steps 1, 2 and 3, become 11, 22 and 33 for the next purchase.
  for (const CostPart* p = begin; p != end; ++p) costOf(state, *p) = wrappingAdd(costOf(state, *p), p->step);
  // Only the cargo, energy and consumables capacity rows name a bound here; the population row and
  // the float upgrades carry -1.
  if (row.cargaRandomSlot >= 0) {
    int& bound = state.ship.cargaRandom[row.cargaRandomSlot];
    bound = wrappingAdd(bound, 1);
  }
  return true;
}

// The purchase rule applied to one row of the table, heard and, when refused, told.
void SpaceShipManager::comprar(const UpgradeRow& row) {
  ColonyState& state = colony();
  if (buyUpgrade(row, state)) {
    playSound(kSoundUpgradeBought);
    return;
  }
  // The refused purchase left the colony unchanged, so upgradeRefusal sees the same stocks, costs
  // and health that buyUpgrade turned down.
  playSound(kSoundRefused);
  Notice::tell(world(), row.operation, upgradeRefusal(row, state));
}

}  // namespace gs
