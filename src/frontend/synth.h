// synth.h: the game's sounds, made at start by a small generator so that no
// sample files ship. Each clip name the scenes use has a recipe here:
//   click, click2, purchase, refuse, select, feed, gain, water, collect, hit,
//   shot, explosion, walk, evaWalk, and one loop per star system (bg_Rigel,
//   ..., named and pitched by the star table).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gs {

inline constexpr int kSynthRate = 22050;  // samples per second, mono

// Every clip name the generator knows, in a fixed order.
const std::vector<std::string_view>& clipNames();
// The clip's 16-bit samples (empty for an unknown name). Looping clips end where they start.
std::vector<std::int16_t> synthesize(std::string_view name);

}  // namespace gs
