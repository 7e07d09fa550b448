// refusals.h: what a refused button of the ship lacks, as a message for the
// notice beside it. The rules refuse and play their sound; these only say why.
#pragma once

#include <string_view>

#include "platform/message.h"
#include "ship/journey_check.h"
#include "ship/upgrade_catalog.h"

namespace gs {

// "Carbon: needs 20, you have 12.5"; `fraction` writes the stock with its fraction, as the panel does.
Message shortOf(std::string_view nameKey, int need, float have, bool fraction);

// Why the upgrade cannot be bought now: its first short part, else the sick colony; empty when it can.
Message upgradeRefusal(const UpgradeRow& row, ColonyState& state);

// Why the journey is refused: a need the energy capacity keeps out of reach, else the first short need.
Message journeyRefusal(const JourneyCheck& check, const ShipState& ship);

// The name of the stock that pays a price part.
std::string_view stockName(const CostPart& part);

}  // namespace gs
