// riot_road_test.cpp: the headless runner plays the road of a riot on the
// shipped scenes (tests/runner/riot_road.script): the marked lair and the arrow
// toward it, the fight, the line that says to return and land again once no
// hostile is left, and the hostiles of the next landing.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/fresh_dir.h"
#include "support/run_program.h"

namespace gs::test {
namespace {

// Whether each printing of the object showed it, in the order printed.
std::vector<bool> shownEachTime(const std::string& text, const std::string& name) {
  std::vector<bool> out;
  const std::regex line(name + "=\\{\"name\":\"" + name + "\",\"active\":(true|false),\"activeInHierarchy\":(true|false)");
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) out.push_back((*it)[2] == "true");
  return out;
}

TEST(RiotRoad, TheLairIsMarkedAndTheSurfaceSaysToLandAgainOnceNoHostileIsLeft) {
  const ProgramRun run = runProgram("--headless --seed 5 --data-dir " + freshTestDirectory() + " --script " +
                                    GS_TEST_SOURCE_DIR + "/runner/riot_road.script");
  const std::string& text = run.out;
  ASSERT_EQ(run.status, 0) << text << run.err;
  EXPECT_EQ(shownEachTime(text, "Body2NestMark"), std::vector<bool>({true})) << text;
  EXPECT_EQ(shownEachTime(text, "LairPointer"), std::vector<bool>({true})) << text;
  // On landing the count, once both hostiles are down the road, and at the next landing the count again.
  EXPECT_EQ(shownEachTime(text, "ConflictCounter"), std::vector<bool>({true, false, true})) << text;
  EXPECT_EQ(shownEachTime(text, "RiotRoad"), std::vector<bool>({true, false})) << text;
  EXPECT_NE(text.find("\"text\":\"No hostiles left here: return and land again — 2/20\""), std::string::npos) << text;
}

}  // namespace
}  // namespace gs::test
