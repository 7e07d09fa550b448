// random_test.cpp: the seedable generator and its uniform draws.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace gs {
namespace {

// Tests the generator from its raw 32-bit output up to the draws built on it: int and float
// ranges, and points on a sphere. Apart from freshSeed, the tests use fixed seeds or fixed bits,
// so the statistical checks see the same draws on every run. Int ranges leave out their upper
// bound, while float ranges may return both ends.
TEST(Random, MatchesThePcg32ReferenceSequence) {
  // Published first outputs of PCG32 seeded with 42 on stream 54.
  Random rng;
  rng.seed(42, 54);
  const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (std::uint32_t e : expected) EXPECT_EQ(rng.nextU32(), e);
}

TEST(Random, AFreshSeedDiffersEveryTime) {
  std::set<std::uint64_t> seeds;
  for (int i = 0; i < 100; ++i) seeds.insert(freshSeed());
  // A set drops duplicates, so a size of 100 means no seed came twice.
  EXPECT_EQ(seeds.size(), 100u);
}

TEST(Random, SameSeedSameSequence) {
  Random a(1234);
  Random b(1234);
  Random c(1235);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t x = a.nextU32();
    EXPECT_EQ(x, b.nextU32());
    if (x != c.nextU32()) ++differences;
  }
  // Unrelated 32-bit outputs agree about once in 2^32 places, so 90 of 100 leaves ample room.
  EXPECT_GT(differences, 90);
  // Reseeding restarts the sequence.
  a.seed(1234);
  Random fresh(1234);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.rangeFloat(0, 1), fresh.rangeFloat(0, 1));
}

TEST(Random, IntRangeStaysInBounds) {
  Random rng(7);
  const struct {
    int lo, hi;
  } cases[] = {{0, 3}, {-5, 5}, {10, 11}, {0, 100}, {INT_MIN, INT_MAX}, {-2, 0}};
  for (const auto& c : cases) {
    bool sawLo = false;
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = rng.rangeInt(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      sawLo |= v == c.lo;
      sawTop |= v == c.hi - 1;
    }
    // Only narrow ranges must show both ends: one of 100 values is missed by all 2000 draws with a
    // chance of 0.99^2000, about 2 in 10^9. The subtraction is done in long long because INT_MAX -
    // INT_MIN overflows int.
    if (static_cast<long long>(c.hi) - c.lo <= 100) {
      EXPECT_TRUE(sawLo) << c.lo;
      EXPECT_TRUE(sawTop) << c.hi;
    }
  }
}

TEST(Random, IntRangeEmptyGivesLo) {
  Random rng(7);
  const struct {
    int lo, hi;
  } cases[] = {{5, 5}, {5, 4}, {0, -10}, {INT_MAX, INT_MIN}};
  // No value fits an empty or reversed range, so lo comes back: {5, 4} gives 5.
  for (const auto& c : cases) EXPECT_EQ(rng.rangeInt(c.lo, c.hi), c.lo);
}

TEST(Random, IntRangeIsRoughlyUniform) {
  Random rng(99);
  std::array<int, 10> counts{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(rng.rangeInt(0, 10))];
  // The mean is 10000 and the allowance 1000, about ten standard deviations of such a count.
  for (int n : counts) EXPECT_NEAR(n, draws / 10, draws / 100);  // within 10% of the mean
}

TEST(Random, UnitMappingReachesBothEnds) {
  // Only the top 24 bits count; all zeros and all ones give exactly 0 and 1.
  EXPECT_EQ(Random::unitFromBits(0u), 0.0f);
  EXPECT_EQ(Random::unitFromBits(0x000000FFu), 0.0f);
  EXPECT_EQ(Random::unitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(Random::unitFromBits(0xFFFFFF00u), 1.0f);
  // Without its low eight bits this is 0xFFFFFE, one below the top value 0xFFFFFF, so it must stay
  // under 1.
  EXPECT_LT(Random::unitFromBits(0xFFFFFE00u), 1.0f);
  EXPECT_GT(Random::unitFromBits(0x00000100u), 0.0f);
  EXPECT_NEAR(Random::unitFromBits(0x80000000u), 0.5f, 1e-6f);
}

TEST(Random, LerpHitsBoundsExactly) {
  const struct {
    float lo, hi;
  } cases[] = {{0, 1}, {0.1f, 0.7f}, {-3.3f, 17.9f}, {5, 2}, {-1e-7f, 1e7f}, {4, 4}};
  for (const auto& c : cases) {
    // Computing lo + (hi - lo) * t can miss hi by a rounding step at t = 1, so both ends are
    // compared exactly.
    EXPECT_EQ(Random::lerpInclusive(c.lo, c.hi, 0.0f), c.lo);
    EXPECT_EQ(Random::lerpInclusive(c.lo, c.hi, 1.0f), c.hi);
    const float mid = Random::lerpInclusive(c.lo, c.hi, 0.5f);
    // fmin and fmax put the bounds in order for the reversed pair {5, 2}.
    EXPECT_GE(mid, std::fmin(c.lo, c.hi));
    EXPECT_LE(mid, std::fmax(c.lo, c.hi));
    // The draw just below 1 never rounds past the upper bound.
    const float top = Random::lerpInclusive(c.lo, c.hi, Random::unitFromBits(0xFFFFFE00u));
    EXPECT_LE(top, std::fmax(c.lo, c.hi));
    EXPECT_GE(top, std::fmin(c.lo, c.hi));
  }
}

TEST(Random, FloatRangeStaysWithinBounds) {
  Random rng(3);
  const struct {
    float lo, hi;
  } cases[] = {{0, 1}, {-2.5f, 2.5f}, {10, 20}, {3, 1}, {7, 7}};
  for (const auto& c : cases) {
    // Starting at the opposite infinities lets the first draw replace both.
    float seenMin = INFINITY;
    float seenMax = -INFINITY;
    for (int i = 0; i < 5000; ++i) {
      const float v = rng.rangeFloat(c.lo, c.hi);
      ASSERT_GE(v, std::fmin(c.lo, c.hi));
      ASSERT_LE(v, std::fmax(c.lo, c.hi));
      seenMin = std::fmin(seenMin, v);
      seenMax = std::fmax(seenMax, v);
    }
    // 5000 draws spread over the whole interval.
    const float width = std::fabs(c.hi - c.lo);
    // The extremes must come within 1% of the width from each bound. For {7, 7} the width is 0,
    // and the gaps must be 0 too.
    EXPECT_LE(seenMin - std::fmin(c.lo, c.hi), width * 0.01f);
    EXPECT_LE(std::fmax(c.lo, c.hi) - seenMax, width * 0.01f);
  }
}

TEST(Random, SpherePointsHaveUnitLength) {
  Random rng(11);
  for (int i = 0; i < 10000; ++i) {
    const Vec3 p = rng.onUnitSphere();
    ASSERT_NEAR(length(p), 1.0f, 1e-5f);
  }
}

TEST(Random, SpherePointsAreRoughlyUniform) {
  Random rng(2024);
  const int draws = 80000;
  std::array<int, 8> octants{};
  double sumX = 0, sumY = 0, sumZ = 0, sumZ2 = 0;
  for (int i = 0; i < draws; ++i) {
    const Vec3 p = rng.onUnitSphere();
    // The signs form a three-bit index: negative x adds 1, y adds 2 and z adds 4, so (-, +, -)
    // counts in octant 5.
    ++octants[static_cast<std::size_t>((p.x < 0 ? 1 : 0) | (p.y < 0 ? 2 : 0) | (p.z < 0 ? 4 : 0))];
    sumX += p.x;
    sumY += p.y;
    sumZ += p.z;
    sumZ2 += static_cast<double>(p.z) * p.z;
  }
  for (int n : octants) EXPECT_NEAR(n, draws / 8, draws / 80);  // within 10% of the mean
  EXPECT_NEAR(sumX / draws, 0.0, 0.02);
  EXPECT_NEAR(sumY / draws, 0.0, 0.02);
  EXPECT_NEAR(sumZ / draws, 0.0, 0.02);
  // Points crowded evenly round both z poles would pass the octant and mean checks but push this
  // value above 1/3.
  EXPECT_NEAR(sumZ2 / draws, 1.0 / 3.0, 0.02);  // the second moment of a uniform sphere
}

}  // namespace
}  // namespace gs
