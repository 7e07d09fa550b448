// surface_touch_test.cpp: the shipped star-system scenes played through
// touches on their own buttons, as a player would: walk by holding an arrow,
// then go back to the ship with its button.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/screen_commands.h"
#include "runner/command_line.h"
#include "state/colony_state.h"
#include "surface/system_scenes.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

class SurfaceTouch : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { resetColonyToNewGame(); }
  // Plays a script on the shipped systems in this process; returns what it printed.
  std::string play(const std::string& script) {
    ProgramOptions o;
    o.headless = true;
    o.seed = 3;
    o.dataDirectory = freshTestDirectory();
    o.scenesDirectory = systemScenesDir();
    std::istringstream in("set SpaceShipManager.bodySelection 1\nscene " + std::string(GetParam()) + "\n" + script);
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(o, in, out, err, addScreenCommands), 0) << err.str();
    return out.str();
  }
  // The x of the astronaut in an `object Astronaut` line.
  static float astronautX(const std::string& text) {
    const std::size_t at = text.find("\"position\":[");
    return at == std::string::npos ? -1e9f : std::stof(text.substr(at + 12));
  }
};

// The right arrow sits 220 x 110 layout pixels in from the bottom-left corner; the return button
// 110 x 110 in from the top-right.
TEST_P(SurfaceTouch, HoldingTheRightArrowWalksAndReleasingStops) {
  const std::string out = play("frames 2\nhold 220 610\nrun 1\nrelease\nobject Astronaut\nrun 1\nobject Astronaut\n");
  const std::size_t second = out.rfind("Astronaut=");
  const float afterWalk = astronautX(out.substr(0, second)), afterRest = astronautX(out.substr(second));
  EXPECT_GT(afterWalk, 1.0f);
  EXPECT_FLOAT_EQ(afterRest, afterWalk);
}

TEST_P(SurfaceTouch, TheReturnButtonTakesTheAstronautBackToTheShip) {
  EXPECT_EQ(play("frames 2\ntap 900 400\nrun 3\nscene?\n").find("GenerationShip"), std::string::npos);
  const std::string out = play("frames 2\ntap 1170 110\nrun 3\nscene?\n");
  EXPECT_NE(out.find("GenerationShip"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Systems, SurfaceTouch, ::testing::ValuesIn(starNames()));

}  // namespace
}  // namespace gs::test
