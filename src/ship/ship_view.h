// ship_view.h: which of the ship's views the player sees now, for the lines
// that stand over the exterior or the interior and give way to the panels and
// maps that fill the screen.
#pragma once

namespace gs {

class SpaceShipManager;
class World;

enum class ShipView { Exterior, Interior, Covered };

ShipView shipViewOf(const World& world, const SpaceShipManager& ship);

}  // namespace gs
