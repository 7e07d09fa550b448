// capacity_rules.h: how the ship judges an amount against its capacity. The
// frame step acts on these judgements; the displays that explain them (the
// unrest warning, the galaxy map) read the same ones.
#pragma once

#include <vector>

#include "platform/number_text.h"
#include "platform/wrapping_int.h"

namespace gs {

// Over capacity: the amount truncated toward zero exceeds the capacity.
inline bool overCapacity(float amount, int capacity) { return truncateToInt(amount) > capacity; }

// Low: below a quarter of the capacity, the quarter taken in integer division.
inline bool lowAmount(float amount, int capacity) { return amount < static_cast<float>(capacity / 4); }

// A sick colony recovers once its consumables have stayed at least this close to
// their capacity for the recovery time, which each load of the ship scene draws
// anew from the whole seconds between the two bounds.
inline constexpr int kRecoveryMargin = 10;
inline constexpr int kShortestRecovery = 39;
inline constexpr int kLongestRecovery = 90;

// The sum of the first `count` dissatisfaction points; a saved point may hold any int, so it wraps.
inline int pointsTotal(const std::vector<int>& points, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total = wrappingAdd(total, points[i]);
  return total;
}

// Dissatisfaction points that make unrest, and its seconds that start a conflict.
inline constexpr int kUnrestPoints = 3;
inline constexpr int kUnrestSeconds = 15;

}  // namespace gs
