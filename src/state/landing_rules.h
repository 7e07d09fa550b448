// landing_rules.h: what a landing on a body charges and how its sickness roll
// is judged. The body's creation step applies them on the surface
// (surface/body_need_resource.cpp); the ship's system map shows the same
// costs and the chance of the roll before the player lands.
#pragma once

#include <array>

#include "state/colony_state.h"

namespace gs {

// The stock that each of a body's landing costs (BodyNeedResource.valoresGastos) is charged to, in order.
struct LandingCostSlot {
  bool raw;  // rawResources, else resourcesQuant
  int slot;
};
inline constexpr std::array<LandingCostSlot, 5> kLandingCostSlots = {
    {{false, Energia}, {false, Consumivel}, {true, Carbono}, {true, Agua}, {true, Hidrogenio}}};

inline float& landingCostStock(ColonyState& state, const LandingCostSlot& cost) {
  return cost.raw ? state.ship.rawResources[cost.slot] : state.ship.resourcesQuant[cost.slot];
}

// The roll is a whole number from 0 to 100; it makes the colony sick when,
// less the colony's protection, it reaches the body's threshold.
inline constexpr int kSicknessRolls = 101;
inline bool rollMakesSick(float roll, float protection, int threshold) {
  return roll - protection >= static_cast<float>(threshold);
}

// How many of the rolls make the colony sick.
inline int sickeningRolls(float protection, int threshold) {
  int n = 0;
  for (int roll = 0; roll < kSicknessRolls; ++roll) n += rollMakesSick(static_cast<float>(roll), protection, threshold);
  return n;
}

}  // namespace gs
