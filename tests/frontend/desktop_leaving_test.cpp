// desktop_leaving_test.cpp: the real window under Xvfb, played with clicks and
// keys (tests/tools/x_window): closing the window right after a tap keeps the
// tap, so does a stop signal, Exit asks before it saves and quits, and the
// settings stay from one start to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "frontend/button_points.h"
#include "frontend/xvfb.h"
#include "platform/file_io.h"
#include "platform/settings.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

class DesktopLeaving : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    dir = freshTestDirectory();
    fs::create_directories(dir + "/data");
    points = buttonPoints(dir + "/probe", {"GenerationShip"});
  }

  // " click X Y" on a button's centre.
  std::string click(const std::string& button) const {
    const ButtonPoint p = points.at(button);
    std::ostringstream out;
    out << " click " << static_cast<int>(p.x) << " " << static_cast<int>(p.y);
    return out.str();
  }

  // Starts the game in a 1280 x 720 window, plays `hand` on it (x_window commands), then
  // runs `after` in the shell (the game's process id is $game) and waits for the game to end.
  // Returns the game's exit status and leaves its output in `out`.
  int play(const std::string& hand, const std::string& after = "") {
    const std::string script = dir + "/play.sh";
    std::ofstream(script) << GS_EXECUTABLE " --size 1280x720 --data-dir " << dir << "/data >" << dir
                          << "/out.txt 2>&1 &\n"
                          << "game=$!\n"
                          << GS_X_WINDOW " 'Generation Ship' wait 30" << hand << " || { kill $game; exit 90; }\n"
                          << after << "\n"
                          << "wait $game\n";
    const int status = std::system(underXvfb("sh " + script).c_str());
    out = readFile(dir + "/out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::optional<PlayerData> save() const {
    std::vector<std::uint8_t> bytes;
    PlayerData data;
    std::string reason;
    if (!readWholeFile(dir + "/data/playerInfo.dat", kMaxSaveFileBytes, bytes, reason)) return std::nullopt;
    if (!readSaveStream(bytes, data, reason)) return std::nullopt;
    return data;
  }

  std::string dir, out;
  std::map<std::string, ButtonPoint> points;
};

TEST_F(DesktopLeaving, ClosingTheWindowRightAfterATapKeepsIt) {
  // The interior view saves with 70 energy; the two taps after it are kept only by the leaving save.
  ASSERT_EQ(play(click("InteriorViewButton") + click("ObterEnergiaButton") + click("ObterEnergiaButton") + " close"), 0)
      << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_GE(saved->resourcesQuantSave[1], 72.0f) << out;
}

TEST_F(DesktopLeaving, AStopSignalLeavesAsClosingDoes) {
  // The language switch never saves by itself.
  ASSERT_EQ(play(click("LanguageButton") + " sleep 0.3", "kill -TERM $game"), 0) << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_EQ(saved->linguagemSave, "Portuguese");
}

TEST_F(DesktopLeaving, ExitAsksFirstThenSavesAndCloses) {
  // Quitting needs the answer: the language tap before it is in the save it makes.
  ASSERT_EQ(play(click("LanguageButton") + click("ExitButton") + " sleep 0.3" + click("SaveAndQuitButton")), 0) << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_EQ(saved->linguagemSave, "Portuguese");
}

TEST_F(DesktopLeaving, TheSoundSwitchStaysOffAtTheNextStart) {
  ASSERT_EQ(play(" key m sleep 0.3 close"), 0) << out;
  std::string problem;
  std::optional<Settings> s = parseSettings(readFile(dir + "/data/settings.json"), problem);
  ASSERT_TRUE(s) << problem << out;
  EXPECT_FALSE(s->soundOn);
  // A second start reads it and leaves it as it was; M turns the sound on again.
  ASSERT_EQ(play(" sleep 0.3 close"), 0) << out;
  EXPECT_FALSE(parseSettings(readFile(dir + "/data/settings.json"), problem)->soundOn);
  ASSERT_EQ(play(" key m sleep 0.3 close"), 0) << out;
  EXPECT_TRUE(parseSettings(readFile(dir + "/data/settings.json"), problem)->soundOn);
}

}  // namespace
}  // namespace gs::test
