// random.cpp: PCG32 and the uniform draws built on it.
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace gs {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint32_t kUnitSteps = (1u << 24) - 1u;  // 24 bits fit a float's mantissa exactly
constexpr double kTwoPi = 6.283185307179586476925;
}  // namespace

void Random::seed(std::uint64_t seed, std::uint64_t stream) {
  // The reference seeding: odd increment from the stream, then mix the seed in.
  state_ = 0;
  inc_ = (stream << 1u) | 1u;
  nextU32();
  state_ += seed;
  nextU32();
}

std::uint32_t Random::nextU32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

int Random::rangeInt(int lo, int hi) {
  if (hi <= lo) return lo;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
  // Reject the few low outputs that would make some remainders more likely than others.
  const std::uint32_t threshold = (0u - span) % span;
  std::uint32_t r = nextU32();
  while (r < threshold) r = nextU32();
  return static_cast<int>(static_cast<std::int64_t>(lo) + (r % span));
}

float Random::unitFromBits(std::uint32_t bits) {
  return static_cast<float>(static_cast<double>(bits >> 8u) / static_cast<double>(kUnitSteps));
}

float Random::lerpInclusive(float lo, float hi, float u) {
  if (u <= 0.0f) return lo;
  if (u >= 1.0f) return hi;
  const double v = static_cast<double>(lo) + (static_cast<double>(hi) - static_cast<double>(lo)) * u;
  // Rounding must never step outside the bounds.
  return std::clamp(static_cast<float>(v), std::min(lo, hi), std::max(lo, hi));
}

float Random::rangeFloat(float lo, float hi) { return lerpInclusive(lo, hi, unitFromBits(nextU32())); }

Vec3 Random::onUnitSphere() {
  // Archimedes: z uniform in [-1, 1] and a uniform angle give a uniform surface point.
  const double z = 2.0 * static_cast<double>(nextU32() >> 8u) / kUnitSteps - 1.0;
  const double angle = kTwoPi * static_cast<double>(nextU32() >> 8u) / static_cast<double>(1u << 24);
  const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), static_cast<float>(z)};
}

std::uint64_t freshSeed() {
  std::uint64_t fromDevice = 0;
  try {
    std::random_device device;
    fromDevice = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    // No random source on this system: the clock alone still differs at every start.
  }
  const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return fromDevice ^ (ticks * 0x9e3779b97f4a7c15ull);
}

}  // namespace gs
