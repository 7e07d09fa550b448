// stock_trends.h: how each ship stock changes by itself, per second of game
// time, as the frame step's rules would change it from the state now: the
// automation, the growth, the drains of the stores over capacity or short,
// the sickness and the riot. Under each stock of the resource bar its rate
// shows ("-1.2/s") and, while it falls, how soon it is low or empty; taps do
// not count. No game rule is involved.
//
//   {"class": "StockTrends", "fields": {"ship": "ShipController", "trends": [4 labels by ShipResource]}}
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

// By ShipResource slot.
using StockRates = std::array<float, kShipResourceSlots>;

// The rates of the frame step from the state now; `growth` is the ship's population growth per second.
StockRates stockRatesNow(const ShipState& ship, float growth);

class StockTrends : public Behaviour {
 public:
  ObjectRef ship;               // the ship's controller, whose growth rate counts
  std::vector<LabelRef> trends;  // by ShipResource

  void onFrame() override;

  static void describe(ClassBuilder<StockTrends>& c);

 private:
  std::string number_, text_;
};

}  // namespace gs
