// journey_check.cpp: a journey's needs against the stocks.
#include "ship/journey_check.h"

#include <algorithm>

#include "ship/capacity_rules.h"

namespace gs {

bool journeyAllowed(const StarSystem& star, const std::vector<float>& stocks) {
  for (int k = Carga; k <= Populacao; ++k)
    if (!needMet(stocks[k], star.needs[k])) return false;
  return true;
}

JourneyCheck checkJourney(const StarSystem& star, const ShipState& ship) {
  JourneyCheck c;
  c.star = &star;
  const std::vector<float>& q = ship.resourcesQuant;
  const std::vector<int>& cap = ship.maxResourcesQuant;
  for (int k = Carga; k <= Populacao; ++k) {
    const NeedLine line{k, q[k], star.needs[k], needMet(q[k], star.needs[k])};
    c.lines[k] = line;
    if (!line.met) ++c.shortCount;
  }
  c.allowed = c.shortCount == 0;  // as journeyAllowed, from the lines just judged
  // The frame step sets energy at or above its capacity to the capacity; the
  // stores over their capacity then drain it (cargo before that clamp, which
  // then finds it under the capacity; consumables and population after it).
  if (!c.lines[Energia].met) {
    const int need = star.needs[Energia];
    if (need > cap[Energia]) {
      c.ceiling = EnergyCeiling::BelowNeed;
    } else if (need == cap[Energia]) {
      for (int k : {Carga, Consumivel, Populacao})
        if (overCapacity(q[k], cap[k])) {
          c.ceiling = EnergyCeiling::HeldUnder;
          c.drainSlot = k;
          break;
        }
    }
  }
  return c;
}

JourneyForecast forecastJourney(const StarSystem& star, const ShipState& ship) {
  std::array<float, kShipResourceSlots> after{};
  for (std::size_t i = 0; i + 1 < ship.rawResources.size(); ++i)
    after[Carga] += std::max(ship.rawResources[i] - static_cast<float>(star.rawPrice), 0.0f);
  after[Energia] = ship.resourcesQuant[Energia] - static_cast<float>(star.energyPrice);
  after[Consumivel] = ship.resourcesQuant[Consumivel] - static_cast<float>(star.consumablesPrice);
  after[Populacao] = ship.resourcesQuant[Populacao] - static_cast<float>(star.populationPrice);
  JourneyForecast f;
  for (int k = Carga; k <= Populacao; ++k) {
    const int cap = ship.maxResourcesQuant[k];
    f.stores[k] = overCapacity(after[k], cap) ? StoreJudgement::Over
                  : lowAmount(after[k], cap)  ? StoreJudgement::Low
                                              : StoreJudgement::InOrder;
    if (f.stores[k] != StoreJudgement::InOrder) ++f.points;
  }
  f.points += ship.pontosDeInsatifacao[kSicknessPoint] != 0;
  f.unrestCounts = ship.populationIsHealthy && !ship.populationIsInConflict && f.points >= kUnrestPoints;
  return f;
}

}  // namespace gs
