// ship_parts.cpp: the parts table and what each takes.
#include "ship/ship_parts.h"

#include <array>
#include <algorithm>

#include "ship/upgrade_catalog.h"

namespace gs {

namespace {

// A part further off than this many purchases (a saved value far out of the game's range) shows this many.
constexpr int kMostCounted = 9999;

// The order is that of the scene's GenerationShipParts entries, so a new row needs an object at
// the same index, and the array's size raised. Two rows may share an upgrade at different
// thresholds, as the energy capacity does at 250 and 380. `kind` says which fields count: a
// Capacity row has a null rate pointer, a Rate row an unused slot 0.
constexpr std::array<ShipPart, 8> kParts = {{
    {"ship.part.cargoBay", "AumentarCapacidadeCarga", ShipPart::Capacity, Carga, 200, nullptr, 0.0f},
    {"ship.part.energyArray", "AumentarCapacidadeEnergia", ShipPart::Capacity, Energia, 250, nullptr, 0.0f},
    {"ship.part.reactor", "AumentarCapacidadeEnergia", ShipPart::Capacity, Energia, 380, nullptr, 0.0f},
    {"ship.part.greenhouse", "AumentarCapacidadeConsumivel", ShipPart::Capacity, Consumivel, 290, nullptr, 0.0f},
    {"ship.part.habitatRing", "AumentarCapacidadePopulacao", ShipPart::Capacity, Populacao, 300, nullptr, 0.0f},
    {"ship.part.secondHabitat", "AumentarCapacidadePopulacao", ShipPart::Capacity, Populacao, 470, nullptr, 0.0f},
    {"ship.part.energyAutomation", "AutomatizarEnergia", ShipPart::Rate, 0, 0, &ShipState::increasedPerSecondEnergia,
     0.8f},
    {"ship.part.foodAutomation", "AutomatizarConsumivel", ShipPart::Rate, 0, 0,
     &ShipState::increasedPerSecondConsumivel, 0.3f},
}};

const UpgradeRow* upgradeOf(const ShipPart& part) {
  for (const UpgradeRow& row : upgradeCatalog())
    if (row.operation == part.upgrade) return &row;
  return nullptr;
}

}  // namespace

std::span<const ShipPart> shipParts() { return kParts; }

bool partEarned(const ShipPart& part, const ShipState& s) {
  // `kind` has to be tested first, because reading through the null rate pointer of a Capacity row
  // is undefined.
  return part.kind == ShipPart::Capacity ? s.maxResourcesQuant[part.slot] >= part.capacity
                                         : s.*part.rate >= part.rateAtLeast;
}

int purchasesToEarn(const ShipPart& part, const ShipState& s) {
  const UpgradeRow* row = upgradeOf(part);
  // The result is also 0 for a part whose upgrade is not in the catalogue, so 0 alone does not
  // prove that the part is earned.
  if (partEarned(part, s) || !row) return 0;
  if (part.kind == ShipPart::Capacity) {
    const long long missing = static_cast<long long>(part.capacity) - s.maxResourcesQuant[part.slot];
    // Division rounded up: with 50 missing and a step of 20, (50 + 19) / 20 gives 3 purchases. The
    // sum is done in long long, and capped before it is narrowed to int, so an extreme saved
    // capacity cannot overflow. The step must not be 0.
    return static_cast<int>(std::min<long long>((missing + row->capacityStep - 1) / row->capacityStep, kMostCounted));
  }
  // The rate grows in single-precision steps, as each purchase adds them.
  float rate = s.*part.rate;
  int purchases = 0;
  // The cap also ends the loop when a step is too small to change the rate.
  while (rate < part.rateAtLeast && purchases < kMostCounted) {
    rate += row->amountStep;
    ++purchases;
  }
  return purchases;
}

const ShipPart* nextPart(const ShipState& s) {
  const ShipPart* next = nullptr;
  int fewest = 0;
  for (const ShipPart& part : kParts) {
    if (partEarned(part, s)) continue;
    const int n = purchasesToEarn(part, s);
    // On a tie the earlier row stays: if one purchase would take the energy capacity past both 250
    // and 380, the energy array is named, not the reactor.
    if (!next || n < fewest) next = &part, fewest = n;
  }
  return next;
}

}  // namespace gs
