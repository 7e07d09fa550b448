// journey_check.h: a journey's needs against the ship's stocks, as the travel
// rule judges them, why a need cannot be met, and what paying would leave.
// The travel button follows needMet; the galaxy map and the refusal message
// show the whole check and the forecast.
#pragma once

#include <array>
#include <vector>

#include "ship/star_systems.h"
#include "state/colony_state.h"

namespace gs {

// The travel rule's test of one need: the stock, as a float, is at least the need.
inline bool needMet(float have, int need) { return have >= static_cast<float>(need); }

// Every need of the star met by the stocks, tested in slot order.
bool journeyAllowed(const StarSystem& star, const std::vector<float>& stocks);

// Why the energy of a journey is short for good, not only for now.
enum class EnergyCeiling {
  None,         // more energy would meet the need
  BelowNeed,    // the need is above the capacity, where the ship holds its energy
  HeldUnder,    // the need is the capacity itself, and a store over its capacity drains energy in every frame
};

struct NeedLine {
  int slot;    // ShipResource
  float have;
  int need;
  bool met;
};

struct JourneyCheck {
  const StarSystem* star = nullptr;
  std::array<NeedLine, kShipResourceSlots> lines{};
  bool allowed = false;
  int shortCount = 0;
  EnergyCeiling ceiling = EnergyCeiling::None;
  int drainSlot = -1;  // HeldUnder: the first store over its capacity (Carga, Consumivel or Populacao)
};

JourneyCheck checkJourney(const StarSystem& star, const ShipState& ship);

// How a store is judged against its capacity, as the frame step judges it.
enum class StoreJudgement { InOrder, Low, Over };

// What paying the journey leaves, once the cargo total is recomputed from the materials that are left
// (the next frame's repair of a negative one, or the arrival): each store's judgement and the
// dissatisfaction points they make with the sickness's, and whether the unrest would then count.
struct JourneyForecast {
  std::array<StoreJudgement, kShipResourceSlots> stores{};
  int points = 0;
  bool unrestCounts = false;
};

JourneyForecast forecastJourney(const StarSystem& star, const ShipState& ship);

}  // namespace gs
