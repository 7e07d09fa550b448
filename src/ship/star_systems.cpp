// star_systems.cpp: the table of the star systems.
#include "ship/star_systems.h"

namespace gs {

namespace {

constexpr StarSystem kStars[] = {
    // name     needs: cargo, energy, consumables, population   pays: raw, energy, consumables, population   music
    {"Rigel", {180, 150, 140, 120}, 30, 75, 70, 60, 110.0},
    {"Mintaka", {450, 470, 490, 480}, 75, 235, 245, 240, 98.0},
    {"Alnilam", {210, 190, 210, 200}, 33, 95, 105, 100, 130.8},
    {"Alnitak", {320, 300, 320, 310}, 53, 150, 160, 155, 87.3},
};

}  // namespace

std::span<const StarSystem> starSystems() { return kStars; }

const StarSystem* starAt(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kStars)) ? &kStars[index] : nullptr;
}

const StarSystem* starNamed(std::string_view name) {
  for (const StarSystem& star : kStars)
    if (star.name == name) return &star;
  return nullptr;
}

std::string musicClipOf(const StarSystem& star) { return "bg_" + std::string(star.name); }

}  // namespace gs
