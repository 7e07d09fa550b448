// upgrade_readiness.cpp: the short marks and buy states of the upgrade panel.
#include "ship/upgrade_readiness.h"

#include "platform/world.h"
#include "ship/upgrade_catalog.h"
#include "state/shared_names.h"

namespace gs {

// Each frame walks the catalogue once, asking of every price part the same canPay question the
// purchase asks, and sets marks, words and button state from the answers. The registered list
// lengths come from the catalogue, since onFrame indexes the lists by it.
void UpgradeReadiness::describe(ClassBuilder<UpgradeReadiness>& c) {
  c.field("shortMarks", &UpgradeReadiness::shortMarks, upgradePriceLines())
      .field("buttons", &UpgradeReadiness::buttons, upgradeCatalog().size())
      .field("ready", &UpgradeReadiness::ready, upgradeCatalog().size())
      .field("notYet", &UpgradeReadiness::notYet, upgradeCatalog().size())
      .field("sick", &UpgradeReadiness::sick, upgradeCatalog().size());
}

void UpgradeReadiness::onFrame() {
  World& w = world();
  ColonyState& state = colony();
  const bool healthy = state.ship.populationIsHealthy;
  std::size_t line = 0;
  for (std::size_t u = 0; u < upgradeCatalog().size(); ++u) {
    const UpgradeRow& row = upgradeCatalog()[u];
    bool payable = true;
    // The line index runs on across rows: the first row's three parts take marks 0 to 2, the
    // second starts at 3.
    for (int i = 0; i < row.partCount; ++i, ++line) {
      const bool can = canPay(state, row.parts[i]);
      payable = payable && can;
      w.setActive(shortMarks[line].id, !can);
    }
    w.setActive(ready[u].id, payable && healthy);
    w.setActive(notYet[u].id, !payable);
    w.setActive(sick[u].id, payable && !healthy);
    if (GameObject* b = w.get(buttons[u])) b->animator.setBool(kCannotBuyParam, !(payable && healthy));
  }
}

}  // namespace gs
