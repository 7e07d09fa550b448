// guide_then_idle_test.cpp: a new player does what the first-minute guide says,
// word for word, on the shipped ship scene (tests/ship/guide_then_idle.script),
// then leaves the game alone for 15 minutes: every step was shown, in order, and
// the colony came through without a riot, without a second of unrest.
#include <gtest/gtest.h>

#include <string>

#include "support/fresh_dir.h"
#include "support/run_program.h"

namespace gs::test {
namespace {

TEST(GuideThenIdle, FollowedWordForWordTheGuideLeavesAColonyThatKeepsAQuarterOfAnHour) {
  // Twenty frames a second: the idle quarter of an hour in fewer steps, the same rules.
  const ProgramRun run = runProgram("--headless --seed 5 --dt 0.05 --data-dir " + freshTestDirectory() + " --script " +
                                    GS_TEST_SOURCE_DIR + "/ship/guide_then_idle.script");
  const std::string& text = run.out;
  ASSERT_EQ(run.status, 0) << text << run.err;
  // Each step's words were on the screen when the script did what they say, in order.
  const char* steps[] = {"1/7  Welcome aboard!", "2/7  Tap Generate energy",  "3/7  Extract carbon and water",
                         "4/7  Generate energy to 65", "5/7  Outside, open Upgrades", "6/7  Automation now makes",
                         "7/7  That is all: tap OK", "GoalInteriorText"};
  std::size_t at = 0;
  for (const char* step : steps) {
    at = text.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " was not shown in its turn:\n" << text;
  }
  EXPECT_NE(text.find("SpaceShipManager.counter=0"), std::string::npos) << text;
}

}  // namespace
}  // namespace gs::test
