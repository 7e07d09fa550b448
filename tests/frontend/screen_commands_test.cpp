// screen_commands_test.cpp: the runner's tap, hold, release and key reach the
// scene's buttons without a display; screenshots are taken under Xvfb.
#include "frontend/screen_commands.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runner/command_line.h"
#include "frontend/xvfb.h"
#include "state/colony_state.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

class ScreenCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    resetColonyToNewGame();
    // Tests run in parallel: each gets its own data directory.
    dir = ::testing::TempDir() + "/screen_commands_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // Runs a script on the showcase scene in this process; returns the exit status.
  int run(const std::string& script) {
    ProgramOptions o;
    o.headless = true;
    o.dataDirectory = dir;
    o.scenesDirectory = GS_TEST_DATA_DIR "/frontend/showcase";
    o.startScene = "Showcase";
    std::istringstream in(script);
    return runHeadless(o, in, out, err, addScreenCommands);
  }
  bool saved() const { return fs::exists(dir + "/playerInfo.dat"); }

  std::string dir;
  std::ostringstream out, err;
};

// The save button sits 100 x 40 layout pixels in from the bottom-left corner.
TEST_F(ScreenCommands, TapOnAButtonClicksIt) {
  EXPECT_EQ(run("tap 100 680\n"), 0) << err.str();
  EXPECT_TRUE(saved());
}

TEST_F(ScreenCommands, TapBesideAButtonDoesNothing) {
  EXPECT_EQ(run("tap 400 680\nframes 1\n"), 0) << err.str();
  EXPECT_FALSE(saved());
}

TEST_F(ScreenCommands, HoldClicksOnlyOnRelease) {
  EXPECT_EQ(run("hold 100 680\nframes 3\n"), 0) << err.str();
  EXPECT_FALSE(saved());
  EXPECT_EQ(run("hold 100 680\nframes 3\nrelease\n"), 0) << err.str();
  EXPECT_TRUE(saved());
}

// In the ship, Extract carbon (5 energy each) held a second: the clicks at 0.4, 0.55, 0.7, 0.85 and 1.0 s.
TEST_F(ScreenCommands, AHeldRepeatingButtonRepeatsAsTheWindowsDoes) {
  ProgramOptions o;
  o.headless = true;
  o.dataDirectory = dir;
  o.startScene = "GenerationShip";
  std::istringstream in(
      "press FirstMinuteGuide.Skip\npress VisaoInterior\nset SpaceShipManager.resourcesQuant [0, 100, 60, 75]\n"
      "hold 1013 320\nrun 1\nrelease\nget SpaceShipManager.resourcesQuant[1]\n");
  EXPECT_EQ(runHeadless(o, in, out, err, addScreenCommands), 0) << err.str();
  EXPECT_EQ(out.str(), "SpaceShipManager.resourcesQuant[1]=75\n");
}

TEST_F(ScreenCommands, KeysPressTheirBoundButtons) {
  EXPECT_EQ(run("key Space\n"), 0) << err.str();
  EXPECT_TRUE(saved());
}

TEST_F(ScreenCommands, MisuseIsAFault) {
  for (const char* script : {"release\n", "tap 1\n", "hold 1 2\nhold 1 2\n", "tap x 2\n"}) {
    EXPECT_EQ(run(script), 2) << script;
  }
}

TEST_F(ScreenCommands, ScreenshotShowsTheHeldButtonUnderXvfb) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  std::ofstream(dir + "/script.txt") << "screenshot " << dir << "/up.png\nhold 100 680\nscreenshot " << dir
                                     << "/down.png\nrelease\n";
  const std::string cmd = underXvfb(std::string(GS_EXECUTABLE) +
                          " --headless --scenes " GS_TEST_DATA_DIR "/frontend/showcase --start Showcase --data-dir " +
                          dir + " --script " + dir + "/script.txt 2>" + dir + "/stderr.txt");
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  auto pixel = [&](const std::string& file, int x, int y) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 3);
    EXPECT_NE(px, nullptr) << file;
    EXPECT_EQ(w, 1280);
    const int r = px ? px[(y * w + x) * 3] : -1;
    stbi_image_free(px);
    return r;
  };
  // The dark button (#805030) lights up while held.
  EXPECT_NEAR(pixel(dir + "/up.png", 20, 680), 0x80, 3);
  EXPECT_NEAR(pixel(dir + "/down.png", 20, 680), 0x80 + (0xff - 0x80) * 0.35, 3);
  EXPECT_TRUE(saved());
}

}  // namespace
}  // namespace gs::test
