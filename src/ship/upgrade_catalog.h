// upgrade_catalog.h: the upgrades of the ship as one table of rows.
//
// Each row names the button operation that buys it, lists the parts of its
// price in the order they are tested (the stock that pays, the cost entry and
// the step it rises by) and its effect. Everything else walks this table: the
// operations are registered from it (ship_classes.cpp), the purchase rule
// applies to one row (upgrade_catalog.cpp), the panel writes its lines from it
// (upgrade_panel.cpp) and the scene's panel rows are generated from it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "state/colony_state.h"

namespace gs {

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
  const char* operation;  // the button operation that buys it
  std::array<CostPart, 4> parts;
  int partCount;
  EffectKind effect;
  int capacitySlot;
  int capacityStep;
  int cargaRandomSlot;               // -1 when the upgrade raises no yield bound
  float& (*amount)(ColonyState&);    // the float field of Amount and Ceiling rows
  float amountStep;
};

// The catalog, in the order of the panel.
std::span<const UpgradeRow> upgradeCatalog();

// The translation key of an upgrade's caption, ship.upgrade. and its operation; empty for an operation of no row.
std::string_view upgradeCaption(std::string_view operation);

// The panel's price lines, one per price part of every row (UpgradeQuantTexts).
std::size_t upgradePriceLines();

// The current value of a cost entry.
int& costOf(ColonyState& state, const CostPart& part);

// The current amount of the stock that pays a cost part.
float& stockOf(ColonyState& state, const CostPart& part);

// The purchase rule's test of one price part: the stock is at least the cost entry, as a float.
inline bool canPay(ColonyState& state, const CostPart& part) {
  return stockOf(state, part) >= static_cast<float>(costOf(state, part));
}

// The first price part the stocks cannot pay (the purchase rule tests no further), or null.
const CostPart* firstShortPart(const UpgradeRow& row, ColonyState& state);

// The purchase rule of every upgrade, on the colony: each price part tested in
// order, then the colony's health; when all hold, each part paid, the cargo
// recomputed, the effect applied and each cost entry raised by its step. False,
// and nothing changed, when a part is short or the colony is sick.
bool buyUpgrade(const UpgradeRow& row, ColonyState& state);

// The panel shows the cargo materials with their fractions; science data, energy and consumables whole.
inline bool stockShownWithFraction(const CostPart& part) {
  return part.stock == Stock::Raw && part.slot != DadosCientificos;
}

}  // namespace gs
