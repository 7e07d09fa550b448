// ship_parts.h: the ship's parts that upgrades earn, one row each, by entry
// of SpaceShipManager.GenerationShipParts: the name they are shown by, and
// the capacity or automation rate at which the scene start shows them. The
// start shows the earned ones (space_ship_start.cpp); the logbook card names
// them and what the next one takes.
#pragma once

#include <span>
#include <string_view>

#include "state/colony_state.h"

namespace gs {

struct ShipPart {
  std::string_view name;     // its translation key
  std::string_view upgrade;  // the operation of the upgrade that earns it
  enum Kind { Capacity, Rate } kind;
  int slot;                  // maxResourcesQuant slot of a capacity part
  int capacity;              // capacity at which it shows
  float ShipState::*rate;    // rate field of a rate part
  float rateAtLeast;
};

std::span<const ShipPart> shipParts();

// The part's upgrades have been bought.
bool partEarned(const ShipPart& part, const ShipState& ship);

// How many more purchases of its upgrade earn the part (0 once earned), as the upgrade adds them up.
int purchasesToEarn(const ShipPart& part, const ShipState& ship);

// The part not earned yet that the fewest purchases earn (the first of a tie), or null.
const ShipPart* nextPart(const ShipState& ship);

}  // namespace gs
