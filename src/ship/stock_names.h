// stock_names.h: the translation keys that name the colony's stocks in the
// game's messages ("Carbon: needs 20, you have 12"). The same keys caption
// the labels of the scenes (the collect buttons, the resource bar), so a
// stock has one name in each language.
#pragma once

#include <array>
#include <string_view>

#include "state/colony_state.h"

namespace gs {

// By RawResource slot.
inline constexpr std::array<std::string_view, kRawResourceSlots> kRawResourceNames = {
    "surface.collect.carbon", "surface.collect.water",   "surface.collect.hydrogen", "surface.collect.metal",
    "surface.collect.helium3", "surface.collect.uranium", "surface.science"};

// By ShipResource slot.
inline constexpr std::array<std::string_view, kShipResourceSlots> kShipResourceNames = {
    "ship.resource.carga", "ship.resource.energia", "ship.resource.consumivel", "ship.resource.populacao"};

}  // namespace gs
