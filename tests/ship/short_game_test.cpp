// short_game_test.cpp: the headless runner plays a short game on the ship
// scene, from the interior view to a landing on a body of Rigel.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipShortGame = ShipSceneTest;

// Lines of `text` that start with `prefix`.
std::vector<std::string> linesStarting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

TEST_F(ShipShortGame, FromTheInteriorViewToALandingOnRigel) {
  const std::string script = std::string(GS_TEST_DATA_DIR) + "/../ship/short_game.script";
  const std::string output = dataDir_ + "/runner.out";
  // The shipped scenes, the real Rigel included.
  const std::string command = std::string(GS_EXECUTABLE) + " --headless --seed 5 --data-dir " + dataDir_ +
                              " --script " + script + " > " + output + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(output);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(status, 0) << text;
  // One state printed after each of the three saves.
  EXPECT_EQ(linesStarting(text, "{\"SpaceShipManager.resourcesQuant\"").size(), 3u) << text;
  EXPECT_EQ(linesStarting(text, "scene="), (std::vector<std::string>{"scene=GenerationShip", "scene=GenerationShip",
                                                                      "scene=Rigel"}))
      << text;
  const std::vector<std::string> energy = linesStarting(text, "SpaceShipManager.resourcesQuant=");
  ASSERT_EQ(energy.size(), 1u) << text;
  ASSERT_TRUE(savedFile());
  EXPECT_EQ(savedFile()->nomeDoSistemaSave, "Rigel");
  EXPECT_EQ(savedFile()->maxResourcesQuantSave[Energia], 115);
}

}  // namespace
}  // namespace gs::test
