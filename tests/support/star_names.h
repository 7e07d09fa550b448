// star_names.h: the names of the star systems, by star index, from the game's
// own star table, so that tests over every system cover every row of it.
#pragma once

#include <string>
#include <vector>

#include "ship/star_systems.h"

namespace gs {

inline std::vector<std::string> starNames() {
  std::vector<std::string> names;
  for (const StarSystem& star : starSystems()) names.emplace_back(star.name);
  return names;
}

}  // namespace gs
