// desktop_leaving_test.cpp: the real window under Xvfb, played with clicks and
// keys (tests/tools/x_window): closing the window right after a tap keeps the
// tap, so does a stop signal, Exit asks before it saves and quits, and the
// settings stay from one start to the next.
#include <gtest/gtest.h>

#include <optional>

#include "frontend/desktop_window.h"
#include "platform/settings.h"
#include "support/read_file.h"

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
