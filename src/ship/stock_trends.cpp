// stock_trends.cpp: the stocks' rates, as the frame step's sub-steps judge the state.
#include "ship/stock_trends.h"

#include <cmath>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "ship/capacity_rules.h"
#include "ship/space_ship_manager.h"

namespace gs {

StockRates stockRatesNow(const ShipState& s, float growth) {
  const std::vector<float>& q = s.resourcesQuant;
  const std::vector<int>& cap = s.maxResourcesQuant;
  const bool conflict = s.populationIsInConflict;
  StockRates r{};
  // Automation, growth.
  if ((s.increasedPerSecondConsumivel > 0 || s.increasedPerSecondEnergia > 0) && s.integerr == 1) {
    r[Energia] += s.increasedPerSecondEnergia;
    r[Consumivel] += s.increasedPerSecondConsumivel;
  }
  r[Populacao] += growth;
  // A store over its capacity drains energy; the population over its capacity eats two consumables too.
  const bool energyFull = q[Energia] >= static_cast<float>(cap[Energia]);
  if (overCapacity(q[Carga], cap[Carga])) r[Energia] -= 1.0f;
  if (!energyFull && lowAmount(q[Energia], cap[Energia])) {
    r[Consumivel] -= 1.0f;
    if (!conflict) r[Populacao] -= 0.5f;
  }
  if (overCapacity(q[Consumivel], cap[Consumivel])) r[Energia] -= 1.0f;
  else if (lowAmount(q[Consumivel], cap[Consumivel]) && !conflict) r[Populacao] -= 1.0f;
  if (overCapacity(q[Populacao], cap[Populacao])) {
    r[Energia] -= 1.0f;
    r[Consumivel] -= 2.0f;
  }
  // Sickness wastes the colony, and so does a riot (the sickness pauses meanwhile).
  if (conflict || !s.populationIsHealthy) {
    r[Consumivel] -= 0.02f;
    r[Populacao] -= 0.02f;
  }
  // Energy at its capacity is held there: it rises no further.
  if (energyFull && r[Energia] > 0) r[Energia] = 0;
  return r;
}

namespace {

constexpr float kFarOff = 599.0f;  // seconds: a low stock further off than this is not counted down

}  // namespace

void StockTrends::describe(ClassBuilder<StockTrends>& c) {
  c.field("ship", &StockTrends::ship).field("trends", &StockTrends::trends, kShipResourceSlots);
}

void StockTrends::onFrame() {
  World& w = world();
  const GameObject* o = w.get(ship);
  const SpaceShipManager* manager = o ? o->behaviour<SpaceShipManager>() : nullptr;
  const ShipState& s = colony().ship;
  const StockRates rates = stockRatesNow(s, manager ? manager->increasedPerSecondPopulacao : 0.0f);
  for (int k = Carga; k <= Populacao; ++k) {
    const float rate = rates[k];
    // One decimal, two for the small rates of a sickness or the growth.
    const float step = std::fabs(rate) >= 0.1f ? 10.0f : 100.0f;
    const float shown = std::round(rate * step) / step;
    number_.clear();
    if (shown > 0) number_ += '+';
    appendFloatText(number_, shown);
    const float amount = s.resourcesQuant[k];
    const float quarter = static_cast<float>(s.maxResourcesQuant[k] / 4);
    // Falling: the seconds until low (from above a quarter) or empty; a time past kFarOff is not given.
    const bool toLow = amount >= quarter && k != Carga;
    const float seconds = rate < 0 && amount > 0 ? std::ceil((toLow ? amount - quarter : amount) / -rate) : 0.0f;
    Message m = shown == 0.0f ? Message("trend.steady") : Message("trend.rate").text(number_);
    if (shown < 0.0f && seconds > 0.0f && seconds <= kFarOff)
      m = Message(toLow ? "trend.toLow" : "trend.toEmpty").text(number_).whole(seconds);
    renderMessage(w, m, text_);
    w.setText(trends[k], text_);
  }
}

}  // namespace gs
