// random.h: the game's one seedable random number generator.
//
// A hand-written PCG32 (XSH RR variant) so that the same seed gives the same
// draws with every compiler and standard library; the standard distributions
// are deliberately not used because their algorithms differ between libraries.
#pragma once

#include <cstdint>

#include "platform/vec3.h"

namespace gs {

class Random {
 public:
  // Stream selector used when none is given.
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  // A generator started from the given seed on the default stream.
  explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

  // Restarts the sequence from a seed (and optionally another of the 2^63 streams).
  void seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

  // Next raw 32-bit output.
  std::uint32_t nextU32();

  // Uniform int in [lo, hi) without modulo bias; hi <= lo gives lo.
  int rangeInt(int lo, int hi);

  // Uniform float between lo and hi, both ends included (either order of bounds).
  float rangeFloat(float lo, float hi);

  // Uniform point on the surface of the unit sphere.
  Vec3 onUnitSphere();

  // Maps 32 random bits to [0, 1] with both ends reachable: top 24 bits / (2^24 - 1).
  static float unitFromBits(std::uint32_t bits);

  // Places a unit draw u in [0, 1] between lo and hi; u = 0 gives lo and u = 1 gives hi exactly.
  static float lerpInclusive(float lo, float hi, float u);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 1;
};

// A seed that differs at every call and every start: the platform's random
// source mixed with the clock (for a game that is not asked to repeat one).
std::uint64_t freshSeed();

}  // namespace gs
