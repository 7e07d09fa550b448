// wrapping_int.h: additions on 32-bit ints that wrap in two's complement.
//
// Prices, capacities and counters come from the save file, where a hand-edited
// save may hold any int, INT_MAX included. The game's additions on them wrap
// around as 32-bit ints do instead of being undefined behaviour:
//
//   price = wrappingAdd(price, step);  // INT_MAX + 1 gives INT_MIN
#pragma once

#include <cstdint>

namespace gs {

// a + b, wrapped to 32 bits.
constexpr int wrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// a - b, wrapped to 32 bits.
constexpr int wrappingSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace gs
