// desktop_leaving_test.cpp: the real window under Xvfb, played with clicks and
// keys (tests/tools/x_window): closing the window right after a tap keeps the
// tap, so does a stop signal, and a stop at any moment from the window's
// first showing either saves or leaves the file as it was, saying which in one
// line; Exit asks before it saves and quits, and the settings stay from one
// start to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frontend/desktop_window.h"
#include "platform/settings.h"
#include "support/read_file.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

class DesktopLeaving : public DesktopWindowTest {};

TEST_F(DesktopLeaving, ClosingTheWindowRightAfterATapKeepsIt) {
  // The interior view saves with 70 energy; the two taps after it are kept only by the leaving save.
  ASSERT_EQ(play(click("InteriorViewButton") + click("ObterEnergiaButton") + click("ObterEnergiaButton") + " close"), 0)
      << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_GE(saved->resourcesQuantSave[1], 72.0f) << out;
}

TEST_F(DesktopLeaving, AStopSignalLeavesAsClosingDoes) {
  // The language switch never saves by itself; the stop comes at once after the tap.
  ASSERT_EQ(play(click("LanguageButton"), "kill -TERM $game"), 0) << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_EQ(saved->linguagemSave, "Portuguese");
  EXPECT_EQ(leavingLines(), std::vector<std::string>{"generation-ship: saved the colony in " + dir +
                                                  "/data/playerInfo.dat on leaving"});
}

TEST_F(DesktopLeaving, AStopAtAnyMomentSavesOrLeavesTheFileAndSaysWhich) {
  // A colony saved before; the stop comes from the moment the window appears (the game may
  // still be loading) to well into play.
  ASSERT_EQ(play(click("InteriorViewButton") + click("ObterEnergiaButton") + " close"), 0) << out;
  const std::vector<std::uint8_t> before = bytesOf(dir + "/data/playerInfo.dat");
  ASSERT_FALSE(before.empty()) << out;
  int saved = 0, left = 0;
  for (const char* moment : {"0", "0.02", "0.05", "0.1", "0.2", "0.4", "0.8", "1.5"}) {
    SCOPED_TRACE(std::string("stopped ") + moment + " s after the window appeared");
    writeBytes(dir + "/data/playerInfo.dat", before);
    ASSERT_EQ(play(std::string(" sleep ") + moment, "kill -TERM $game", "", "", "Generation Ship*"), 0) << out;
    const std::vector<std::string> lines = leavingLines();
    ASSERT_EQ(lines.size(), 1u) << out;
    const std::string file = dir + "/data/playerInfo.dat";
    if (lines[0] == "generation-ship: saved the colony in " + file + " on leaving") {
      ++saved;
      EXPECT_TRUE(save()) << "the save it made does not load";
    } else {
      ++left;
      EXPECT_EQ(lines[0].rfind("generation-ship: left " + file + " as it was on leaving: ", 0), 0u) << lines[0];
      EXPECT_EQ(bytesOf(file), before);
    }
  }
  std::printf("stop signals: %d saved the colony, %d left the file as it was\n", saved, left);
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
