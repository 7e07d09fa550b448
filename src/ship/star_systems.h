// star_systems.h: the star systems as one table of rows, by star index.
//
// A row is what the code knows of a system: its name (the name of its scene
// and the text kept in nomeDoSistema), what a journey there needs and costs,
// and the root of its background music. Everything else walks this table:
// travel and landing (space_ship_travel.cpp), the ship scene's arrays of one
// entry per system and the body highlights of each system map
// (ship_classes.cpp), the synthesised music (frontend/synth.cpp), the scene
// generators (through tools/print_tables.cpp) and the tests. What a system's
// scene holds (its bodies and their looks) is the generator's, in the SYSTEMS
// table of tools/make_surface_scenes.py.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace gs {

struct StarSystem {
  std::string_view name;
  std::array<int, 4> needs;  // stocks a journey needs, by ShipResource: Carga, Energia, Consumivel, Populacao
  int rawPrice;              // taken from each of the six cargo materials
  int energyPrice;
  int consumablesPrice;
  int populationPrice;
  double musicRoot;  // Hz, the root of the system's background pad
};

// Every system, by star index (the value of indexDoSistema).
std::span<const StarSystem> starSystems();

// The system at `index`, or null outside the table.
const StarSystem* starAt(int index);

// The system called `name`, or null.
const StarSystem* starNamed(std::string_view name);

// The clip of the system's background music.
std::string musicClipOf(const StarSystem& star);

}  // namespace gs
