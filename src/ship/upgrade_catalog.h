// upgrade_catalog.h: the eleven upgrades of the ship as one table of rows.
//
// Each row lists the parts of its price in the order they are tested (the
// stock that pays, the cost entry and the step it rises by) and its effect.
// The purchase rule (upgrade_catalog.cpp) and the upgrade panel
// (upgrade_panel.cpp) both walk this table.
#pragma once

#include <array>
#include <vector>

#include "state/colony_state.h"

namespace gs {

// Catalog order, which is also the order of the panel.
enum class Upgrade : int {
  AumentarCapacidadeCarga,
  AumentarCapacidadeEnergia,
  AutomatizarEnergia,
  AumentarCapacidadeConsumivel,
  AutomatizarConsumivel,
  AumentarCapacidadePopulacao,
  HotPlanets,
  ColdPlanets,
  RadiationProtection,
  DiseaseProtection,
  IncreaseMaxHealth,
};
inline constexpr int kUpgradeCount = 11;

// Which stock pays a cost entry: a raw material or a ship resource.
enum class Stock { Raw, Ship };

struct CostPart {
  Stock stock;
  int slot;                             // RawResource or ShipResource slot
  std::vector<int> ShipState::*table;   // one of the nine HowMuch... tables
  int entry;
  int step;                             // rise of the entry after a purchase
};

// What one purchase improves.
enum class EffectKind {
  Capacity,  // maxResourcesQuant[slot] + capacityStep, and cargaRandom[cargaRandomSlot] + 1 if any
  Amount,    // a float field + amountStep
  Ceiling,   // a float field + amountStep, shown as whole numbers
};

struct UpgradeRow {
  const char* operation;
  std::array<CostPart, 4> parts;
  int partCount;
  EffectKind effect;
  int capacitySlot;
  int capacityStep;
  int cargaRandomSlot;               // -1 when the upgrade raises no yield bound
  float& (*amount)(ColonyState&);    // the float field of Amount and Ceiling rows
  float amountStep;
};

// The catalog, indexed by Upgrade.
const std::array<UpgradeRow, kUpgradeCount>& upgradeCatalog();

// The current value of a cost entry.
int& costOf(ColonyState& state, const CostPart& part);

// The current amount of the stock that pays a cost part.
float& stockOf(ColonyState& state, const CostPart& part);

}  // namespace gs
