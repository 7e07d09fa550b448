// synth_test.cpp: every clip is made, within range, the same way each run
// (that every clip the scenes name is made is checked with the scenes, in
// tests/content/scene_looks_test.cpp).
#include "frontend/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ship/star_systems.h"

namespace gs::test {
namespace {

TEST(Synth, EveryClipHasSoundWithinRange) {
  for (std::string_view name : clipNames()) {
    const std::vector<std::int16_t> s = synthesize(name);
    ASSERT_FALSE(s.empty()) << name;
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 1000) << name;
    EXPECT_LE(s.size(), static_cast<std::size_t>(kSynthRate * 4)) << name;
  }
}

TEST(Synth, SameClipEveryRunAndNothingForUnknownNames) {
  EXPECT_EQ(synthesize("explosion"), synthesize("explosion"));
  EXPECT_TRUE(synthesize("no such clip").empty());
  EXPECT_EQ(std::count(clipNames().begin(), clipNames().end(), "no such clip"), 0);
}

TEST(Synth, SystemBackgroundsLoop) {
  for (const StarSystem& star : starSystems()) {
    const std::string name = musicClipOf(star);
    const std::vector<std::int16_t> s = synthesize(name);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kSynthRate * 4)) << name;
    // The end runs on into the start without a jump.
    EXPECT_LT(std::abs(s.back() - s.front()), 3000) << name;
  }
}

}  // namespace
}  // namespace gs::test
