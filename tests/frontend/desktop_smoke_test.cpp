// desktop_smoke_test.cpp: opens the real window under Xvfb on the showcase
// scene, draws a few frames and checks the screenshot's pixels; a damaged
// scene file stops the window with one line naming it.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/xvfb.h"

namespace gs::test {
namespace {

struct Pixel {
  int r, g, b;
};

class DesktopSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    const std::string dir = ::testing::TempDir() + "/desktop_smoke";
    std::filesystem::create_directories(dir);
    shot = dir + "/showcase.png";
    std::filesystem::remove(shot);
    const std::string cmd = underXvfb(std::string(GS_EXECUTABLE) + " --scenes " GS_TEST_DATA_DIR
                                      "/frontend/showcase --start Showcase --data-dir " + dir +
                                      " --frames 4 --screenshot " + shot + " 2>" + dir + "/stderr.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int n = 0;
    pixels = stbi_load(shot.c_str(), &width, &height, &n, 3);
    ASSERT_NE(pixels, nullptr);
  }
  void TearDown() override {
    if (pixels) stbi_image_free(pixels);
  }
  // The pixel at x, y from the top left.
  Pixel at(int x, int y) const {
    const unsigned char* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {p[0], p[1], p[2]};
  }
  // Pixels in the box that are nearly white (text).
  int whiteIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Pixel p = at(x, y);
        n += p.r > 200 && p.g > 200 && p.b > 200;
      }
    return n;
  }

  std::string shot;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
};

TEST_F(DesktopSmoke, DrawsTheShowcase) {
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(height, 720);
  // The top-left button (#305080) beside its label, the planet (#d08040), the ground (#3a2f28).
  const struct {
    const char* what;
    int x, y;
    Pixel expected;
  } spots[] = {{"top-left button", 20, 40, {0x30, 0x50, 0x80}},
               {"planet", 350, 240, {0xd0, 0x80, 0x40}},
               {"ground", 640, 650, {0x3a, 0x2f, 0x28}},
               // The checker image's top-left quarter at world (6, -2.5), camera at (2, 0), 72 pixels a unit.
               {"image", 640 + 4 * 72 - 27, 360 + 180 - 27, {0xff, 0x00, 0xff}}};
  for (const auto& s : spots) {
    const Pixel p = at(s.x, s.y);
    EXPECT_NEAR(p.r, s.expected.r, 3) << s.what;
    EXPECT_NEAR(p.g, s.expected.g, 3) << s.what;
    EXPECT_NEAR(p.b, s.expected.b, 3) << s.what;
  }
  // The labels' text is drawn: "Interior" on its button, "Exterior" on the other.
  EXPECT_GT(whiteIn(40, 25, 160, 55), 100);
  EXPECT_GT(whiteIn(1060, 25, 1180, 55), 100);
}

TEST(DesktopStart, ADamagedSceneFileStopsTheWindowWithOneLine) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::string dir = ::testing::TempDir() + "/desktop_damaged";
  std::filesystem::create_directories(dir);
  const std::string errFile = dir + "/stderr.txt";
  const std::string cmd = underXvfb(std::string(GS_EXECUTABLE) + " --scenes " GS_TEST_DATA_DIR
                                    "/broken_scenes --start Broken --data-dir " + dir + " --frames 2 2>" + errFile);
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << cmd;
  std::ifstream in(errFile);
  std::string line, ours;
  int lines = 0;
  while (std::getline(in, line))
    if (line.rfind("generation-ship:", 0) == 0) {
      ours = line;
      ++lines;
    }
  EXPECT_EQ(lines, 1);
  EXPECT_NE(ours.find("Broken.json: object 'Ship'"), std::string::npos) << ours;
}

}  // namespace
}  // namespace gs::test
