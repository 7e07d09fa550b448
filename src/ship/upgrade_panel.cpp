// upgrade_panel.cpp: the price and effect lines of the upgrade panel, written
// from the upgrade table every frame.
#include "platform/number_text.h"
#include "platform/world.h"
#include "platform/wrapping_int.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

void appendStockText(std::string& out, const CostPart& part, float stock) {
  if (stockShownWithFraction(part))
    appendFloatText(out, stock);
  else
    appendTruncatedIntText(out, stock);
}

// "before-->after" for one more purchase of the row.
void appendEffectText(std::string& out, const UpgradeRow& row, ColonyState& state) {
  switch (row.effect) {
    case EffectKind::Capacity: {
      const int before = state.ship.maxResourcesQuant[row.capacitySlot];
      appendIntText(out, before);
      out += "-->";
      appendIntText(out, wrappingAdd(before, row.capacityStep));
      break;
    }
    case EffectKind::Amount: {
      const float before = row.amount(state);
      appendFloatText(out, before);
      out += "-->";
      appendFloatText(out, before + row.amountStep);
      break;
    }
    case EffectKind::Ceiling: {
      const int before = truncateToInt(row.amount(state));
      appendIntText(out, before);
      out += "-->";
      appendIntText(out, wrappingAdd(before, truncateToInt(row.amountStep)));
      break;
    }
  }
}

}  // namespace

// Writes the price and effect lines in panel order, then repairs negative amounts.
void SpaceShipManager::UpgradeGenerationShipStrings() {
  ColonyState& state = colony();
  std::size_t priceSlot = 0;
  for (std::size_t u = 0; u < upgradeCatalog().size(); ++u) {
    const UpgradeRow& row = upgradeCatalog()[u];
    for (int i = 0; i < row.partCount; ++i, ++priceSlot) {
      const CostPart& part = row.parts[i];
      line_.clear();
      appendStockText(line_, part, stockOf(state, part));
      line_ += '/';
      appendIntText(line_, costOf(state, part));
      world().setText(UpgradeQuantTexts[priceSlot], line_);
    }
    line_.clear();
    appendEffectText(line_, row, state);
    world().setText(UpgratedStatus[u], line_);
  }
  // The lines show this frame's negatives; the clamp shows on the next.
  ZerarNegativos();
}

}  // namespace gs
