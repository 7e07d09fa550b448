// tap_game_test.cpp: the real window under Xvfb plays a short game through
// taps only (tap_game.script): both ship views, an upgrade, the galaxy map, a
// paid journey, a landing, a walk to a deposit, a collect and the return.
// Every step's screenshot must differ from the one before. With GS_SCREENS_DIR
// set (./dev screens) the screenshots are also copied there for the README.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "frontend/button_points.h"
#include "frontend/xvfb.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

TEST(TapGame, FromTheShipToTheSurfaceAndBackThroughTaps) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::string dir = ::testing::TempDir() + "/tap_game";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::map<std::string, std::string> points;
  for (const auto& [name, p] : buttonPoints(dir + "/probe", {"GenerationShip", "Rigel"})) {
    std::ostringstream xy;
    xy << p.x << " " << p.y;
    points[name] = xy.str();
  }

  // Fill in the buttons' points and turn each `shot NAME` into a numbered screenshot.
  std::istringstream in(readFile(GS_TEST_SOURCE_DIR "/frontend/tap_game.script"));
  std::ostringstream script;
  std::vector<std::string> shots;
  const std::regex placeholder("@([A-Za-z0-9]+)");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) == 0) {
      shots.push_back(dir + "/" + std::to_string(shots.size()) + "-" + line.substr(5) + ".png");
      script << "screenshot " << shots.back() << "\n";
      continue;
    }
    std::smatch m;
    while (line.rfind("#", 0) != 0 && std::regex_search(line, m, placeholder)) {
      ASSERT_TRUE(points.count(m[1])) << "no button " << m[1];
      line = m.prefix().str() + points.at(m[1]) + m.suffix().str();
    }
    script << line << "\n";
  }
  std::ofstream(dir + "/script.txt") << script.str();
  fs::create_directories(dir + "/data");
  const std::string cmd = underXvfb(std::string(GS_EXECUTABLE) + " --headless --seed 5 --data-dir " + dir +
                                    "/data --script " + dir + "/script.txt >" + dir + "/out.txt 2>&1");
  const int status = std::system(cmd.c_str());
  const std::string out = readFile(dir + "/out.txt");
  ASSERT_EQ(status, 0) << out;

  EXPECT_NE(out.find("scene=Rigel"), std::string::npos) << out;
  EXPECT_NE(out.find("\"name\":\"CollectHydrogenButton\",\"active\":true"), std::string::npos) << out;
  // The collect added hydrogen (slot 2) to the hold.
  const std::regex hold("SpaceShipManager.rawResources=\\[[^,]+,[^,]+,([0-9.]+)");
  std::vector<float> hydrogen;
  for (std::sregex_iterator it(out.begin(), out.end(), hold), end; it != end; ++it) hydrogen.push_back(std::stof((*it)[1]));
  ASSERT_EQ(hydrogen.size(), 2u) << out;
  EXPECT_GT(hydrogen[1], hydrogen[0]);
  EXPECT_NE(out.rfind("scene=GenerationShip"), std::string::npos) << out;

  std::vector<unsigned char> previous;
  for (const std::string& shot : shots) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << shot;
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    std::vector<unsigned char> now(px, px + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(px);
    EXPECT_NE(now, previous) << shot << " shows the same as the step before";
    previous = std::move(now);
  }
  if (const char* screens = std::getenv("GS_SCREENS_DIR"))
    for (const std::string& shot : shots) {
      // "3-galaxy.png" becomes "game-galaxy.png".
      const std::string file = fs::path(shot).filename().string();
      fs::copy_file(shot, fs::path(screens) / ("game-" + file.substr(file.find('-') + 1)),
                    fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace gs::test
