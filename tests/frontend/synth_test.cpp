// synth_test.cpp: every clip is made, within range, the same way each run,
// whether at once or a piece at a time; the clip bank makes the one-shots when
// first asked for and the loops a bounded piece of work at a time (that every
// clip the scenes name is made is checked with the scenes, in
// tests/content/scene_looks_test.cpp).
#include "frontend/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frontend/clip_bank.h"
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

TEST(Synth, MadeAPieceAtATimeGivesTheSameClip) {
  for (std::string_view name : clipNames()) {
    ClipSynth synth(name);
    std::size_t steps = 0;
    while (!synth.advance(997)) ++steps;
    EXPECT_EQ(synth.remaining(), 0u) << name;
    EXPECT_EQ(synth.take(), synthesize(name)) << name << " after " << steps << " pieces";
  }
  ClipSynth unknown("no such clip");
  EXPECT_TRUE(unknown.done());
  EXPECT_TRUE(unknown.take().empty());
}

TEST(ClipBank, MakesAShortClipWhenAskedAndALongOneFirstInLine) {
  ClipBank bank;
  const std::string loopName = musicClipOf(starSystems()[1]);
  const int click = bank.find("click"), loop = bank.find(loopName), other = bank.find(musicClipOf(starSystems()[0]));
  ASSERT_GE(click, 0);
  ASSERT_GE(loop, 0);
  EXPECT_EQ(bank.find("no such clip"), -1);
  bank.request(click);
  EXPECT_TRUE(bank.made(click));
  EXPECT_EQ(bank.samples(click), synthesize("click"));
  bank.request(loop);
  EXPECT_FALSE(bank.made(loop));  // far more than a frame's worth
  ClipSynth whole(loopName);
  const std::size_t work = whole.remaining();
  ASSERT_GT(work, ClipBank::kMakeAtOnce);
  bank.work(work - 1);
  EXPECT_FALSE(bank.made(loop));
  EXPECT_FALSE(bank.made(other));  // nothing else was started before it
  bank.work(1);
  EXPECT_TRUE(bank.made(loop));
  EXPECT_EQ(bank.samples(loop), synthesize(loopName));
}

TEST(ClipBank, EveryOneShotIsMadeWhenFirstPlayedAndNoLoopIs) {
  // A one-shot waiting in line would sound late; a loop made at once would stall its frame.
  for (std::string_view name : clipNames()) {
    bool loop = false;
    for (const StarSystem& star : starSystems()) loop = loop || name == musicClipOf(star);
    EXPECT_EQ(ClipSynth(name).remaining() <= ClipBank::kMakeAtOnce, !loop) << name;
  }
}

TEST(ClipBank, EveryClipGetsMadeABoundedPieceAtATime) {
  ClipBank bank;
  std::size_t total = 0;
  for (std::string_view name : clipNames()) total += ClipSynth(name).remaining();
  int calls = 0;
  while (!bank.allMade()) {
    bank.work(25000);
    ASSERT_LE(++calls * 25000ull, total + 25000ull * bank.size());  // progress every call
  }
  for (std::size_t i = 0; i < bank.size(); ++i) EXPECT_TRUE(bank.made(static_cast<int>(i))) << bank.name(static_cast<int>(i));
  bank.release(0);
  EXPECT_TRUE(bank.samples(0).empty());
}

}  // namespace
}  // namespace gs::test
