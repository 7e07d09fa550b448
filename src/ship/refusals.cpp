// refusals.cpp: the messages of refused upgrades and journeys.
#include "ship/refusals.h"

#include "ship/stock_names.h"

namespace gs {

// Turns a refusal into the message that explains it, and gives an empty message when it finds
// nothing to refuse.
Message shortOf(std::string_view nameKey, int need, float have, bool fraction) {
  Message m("notice.short");
  m.key(nameKey).whole(static_cast<float>(need));
  return fraction ? m.number(have) : m.whole(have);
}

std::string_view stockName(const CostPart& part) {
  return part.stock == Stock::Raw ? kRawResourceNames[part.slot] : kShipResourceNames[part.slot];
}

Message upgradeRefusal(const UpgradeRow& row, ColonyState& state) {
  // Price comes before health: a sick colony that also lacks carbon hears of the carbon first.
  if (const CostPart* p = firstShortPart(row, state))
    return shortOf(stockName(*p), costOf(state, *p), stockOf(state, *p), stockShownWithFraction(*p));
  if (!state.ship.populationIsHealthy) return Message("notice.sick");
  return {};
}

Message journeyRefusal(const JourneyCheck& check, const ShipState& ship) {
  const int energyNeed = check.lines[Energia].need;
  // The energy ceiling goes before the plain shortages, even one in an earlier slot, since
  // gathering more energy cannot lift it.
  if (check.ceiling == EnergyCeiling::BelowNeed)
    return Message("notice.journey.capacity").whole(static_cast<float>(ship.maxResourcesQuant[Energia]))
        .whole(static_cast<float>(energyNeed));
  if (check.ceiling == EnergyCeiling::HeldUnder)
    return Message("notice.journey.held").key(kShipResourceNames[check.drainSlot]).whole(static_cast<float>(energyNeed));
  for (const NeedLine& line : check.lines) {
    if (line.met) continue;
    Message m(check.shortCount > 1 ? "notice.journey.shortMore" : "notice.short");
    m.key(kShipResourceNames[line.slot]).whole(static_cast<float>(line.need)).whole(line.have);
    // The message names one need and counts the others: with 3 short, it gives 2 more.
    if (check.shortCount > 1) m.whole(static_cast<float>(check.shortCount - 1));
    return m;
  }
  return {};
}

}  // namespace gs
