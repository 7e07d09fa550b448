// session_controls_test.cpp: the controls every shipped scene shares, played
// through taps and keys as a player would: pause and resume, Escape closing
// panels before it pauses, keys that do not reach beneath a card, the
// settings rows, the "Saved" mark, the failed save's reason, the question
// before quitting and the note of a new version.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "content/shipped_scenes.h"
#include "frontend/session_fixture.h"
#include "platform/file_io.h"
#include "platform/settings.h"
#include "ship/ship_test_support.h"
#include "surface/player.h"
#include "support/refused_create.h"

namespace gs::test {
namespace {

TEST_F(SessionControls, EveryShippedSceneHasThem) {
  for (const std::string& scene : shippedSceneNames()) {
    SCOPED_TRACE(scene);
    s().bodySelection = 1;
    world_->loadSceneNow(scene);
    step();
    for (const char* name : {"SessionControls", "PauseButton", "PauseCard", "SettingsCard", "SaveFileCard",
                             "SavedMark", "SaveFailedCard"})
      EXPECT_NE(world_->findByName(name), nullptr) << name;
    EXPECT_TRUE(object("PauseButton").activeInHierarchy());
    // The ship alone asks before quitting and tells of a new version.
    for (const char* name : {"ExitConfirmCard", "UpdateNote"})
      EXPECT_EQ(world_->findByName(name) != nullptr, std::string(scene) == "GenerationShip") << name;
  }
}

TEST_F(SessionControls, ThePauseButtonPausesAndTheCardResumes) {
  startShip();
  tap("PauseButton");
  EXPECT_TRUE(paused());
  EXPECT_TRUE(shownByName("PauseCard"));
  // Beneath the card nothing answers a tap.
  press("VisaoInterior");
  const float energy = s().resourcesQuant[1];
  tap("ObterEnergiaButton");
  EXPECT_EQ(s().resourcesQuant[1], energy);
  tap("ResumeButton");
  EXPECT_FALSE(paused());
  EXPECT_FALSE(shownByName("PauseCard"));
  tap("ObterEnergiaButton");
  EXPECT_GT(s().resourcesQuant[1], energy);
}

TEST_F(SessionControls, EscapeClosesEveryOpenPanelFirstThenPauses) {
  startShip();
  tap("UpgradesButton");
  // The how-to-play card over the upgrade panel (its button lies beneath the panel).
  world_->call(*object("HelpButton").behaviours().at(0), "Toggle");
  ASSERT_TRUE(shownByName("HowToPlayCard"));
  key("Escape");  // the how-to-play card, on top
  EXPECT_FALSE(shownByName("HowToPlayCard"));
  EXPECT_TRUE(shown(ship().upgradeSetActiveOnOff[1]));
  key("Escape");  // the upgrade panel
  EXPECT_FALSE(shown(ship().upgradeSetActiveOnOff[1]));
  EXPECT_FALSE(paused());
  key("Escape");  // nothing left to close: the pause card
  EXPECT_TRUE(paused());
  tap("OpenSettingsButton");
  ASSERT_TRUE(shownByName("SettingsCard"));
  key("Escape");  // the settings, over the pause card
  EXPECT_FALSE(shownByName("SettingsCard"));
  EXPECT_TRUE(paused());
  key("Escape");  // and the pause card itself
  EXPECT_FALSE(paused());
}

TEST_F(SessionControls, KeysDoNotReachBeneathThePauseCard) {
  startSurface();
  key("Escape");
  ASSERT_TRUE(paused());
  input->keyDown("Left", layout);
  Player& astronaut = *world_->findBehaviour<Player>();
  EXPECT_FALSE(astronaut.isPressedHorizontal);
  input->keyUp("Left");
  key("Escape");
  input->keyDown("Left", layout);
  EXPECT_TRUE(astronaut.isPressedHorizontal);
}

TEST_F(SessionControls, TheSettingsRowsChangeWhatIsHeardAndKeepIt) {
  startSurface();
  tap("PauseButton");
  tap("OpenSettingsButton");
  EXPECT_EQ(text(LabelRef{object("EffectsValue").id()}), "100%");
  EXPECT_TRUE(shownByName("SoundOnValue"));
  EXPECT_FALSE(shownByName("SoundOffValue"));
  tap("EffectsQuieterButton");
  tap("EffectsQuieterButton");
  tap("MusicQuieterButton");
  tap("MusicLouderButton");
  tap("MusicLouderButton");  // already at the top: stays at 100
  tap("SoundToggle");
  const Settings expected{false, 80, 100, false};
  EXPECT_EQ(world_->session().settings(), expected);
  EXPECT_EQ(text(LabelRef{object("EffectsValue").id()}), "80%");
  EXPECT_EQ(text(LabelRef{object("MusicValue").id()}), "100%");
  EXPECT_TRUE(shownByName("SoundOffValue"));
  EXPECT_FALSE(shownByName("SoundOnValue"));
  // Kept beside the save file for the next start.
  std::string problem;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(dataDir_ + "/settings.json", 1024, bytes, problem)) << problem;
  EXPECT_EQ(parseSettings(std::string(bytes.begin(), bytes.end()), problem), expected);
  for (int i = 0; i < 12; ++i) tap("EffectsQuieterButton");
  EXPECT_EQ(world_->session().settings().effectsVolume, 0);
  EXPECT_EQ(text(LabelRef{object("EffectsValue").id()}), "0%");
  // A change made elsewhere (the M key) shows once play goes on.
  tap("CloseSettingsButton");
  tap("ResumeButton");
  Settings s = world_->session().settings();
  s.soundOn = true;
  world_->session().changeSettings(s);
  step();
  EXPECT_TRUE(shownByName("SoundOnValue"));
}

TEST_F(SessionControls, ASaveShowsTheSavedMarkForAMoment) {
  startShip();
  EXPECT_FALSE(shownByName("SavedMark"));
  tap("InteriorViewButton");
  step();
  EXPECT_TRUE(shownByName("SavedMark"));
  run(1.4f);
  EXPECT_TRUE(shownByName("SavedMark"));
  run(0.2f);
  EXPECT_FALSE(shownByName("SavedMark"));
}

TEST_F(SessionControls, ASaveJustBeforeALandingIsToldOnTheSurface) {
  landOnRigel();
  EXPECT_TRUE(shownByName("SavedMark"));
}

TEST_F(SessionControls, AFailedSaveSaysWhyInWordsUntilDismissed) {
  const struct {
    int error;
    const char* reason;
  } cases[] = {{ENOSPC, "SaveFailedFull"}, {EROFS, "SaveFailedReadOnly"}, {EACCES, "SaveFailedDenied"},
               {EIO, "SaveFailedOther"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    startShip();
    RefusedCreate refused(c.error);
    ::testing::internal::CaptureStderr();
    {
      ScopedFileOps failing(refused);
      tap("InteriorViewButton");
    }
    ::testing::internal::GetCapturedStderr();
    step();
    EXPECT_TRUE(shownByName("SaveFailedCard"));
    EXPECT_FALSE(shownByName("SavedMark"));
    for (const char* reason : {"SaveFailedFull", "SaveFailedReadOnly", "SaveFailedDenied", "SaveFailedOther"})
      EXPECT_EQ(shownByName(reason), std::string(reason) == c.reason) << reason;
    run(3.0f);
    EXPECT_TRUE(shownByName("SaveFailedCard"));  // it waits for the player
    tap("DismissSaveFailedButton");
    EXPECT_FALSE(shownByName("SaveFailedCard"));
    tap("ExteriorViewButton");  // the storage works again
    step();
    EXPECT_TRUE(shownByName("SavedMark"));
  }
}

TEST_F(SessionControls, ExitAsksBeforeItSavesAndQuits) {
  startShip();
  tap("ExitButton");
  EXPECT_TRUE(shownByName("ExitConfirmCard"));
  EXPECT_FALSE(world_->quitRequested());
  EXPECT_FALSE(savedFile());
  key("Escape");  // keep playing
  EXPECT_FALSE(shownByName("ExitConfirmCard"));
  tap("ExitButton");
  tap("KeepPlayingButton");
  EXPECT_FALSE(shownByName("ExitConfirmCard"));
  EXPECT_FALSE(world_->quitRequested());
  tap("ExitButton");
  tap("SaveAndQuitButton");
  EXPECT_TRUE(world_->quitRequested());
  EXPECT_TRUE(savedFile());
}

TEST_F(SessionControls, ANewVersionIsToldOnTheShipUntilTheNoteIsPutAway) {
  startSurface();
  world_->session().announceUpdate();
  run(1.0f);  // not in the middle of an expedition
  startShip();
  EXPECT_TRUE(shownByName("UpdateNote"));
  run(10.0f);
  EXPECT_TRUE(shownByName("UpdateNote"));
  tap("DismissUpdateButton");
  EXPECT_FALSE(shownByName("UpdateNote"));
  step();
  EXPECT_FALSE(shownByName("UpdateNote"));  // told once
}

TEST_F(SessionControls, AScenePausedAtItsStartShowsItsCard) {
  startShip();
  world_->session().setPaused(true);
  startSurface();
  EXPECT_TRUE(shownByName("PauseCard"));
}

}  // namespace
}  // namespace gs::test
