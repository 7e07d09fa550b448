// first_minute_guide_test.cpp: the guide a new player meets, played by taps
// on a phone. Its steps follow what the player does, never the clock; every
// step's button stays within a finger's reach while its bubble shows; seen
// through or skipped once, it is kept in the player's settings and does not
// come back, not in a later run either; the how-to-play card starts it again.
#include <gtest/gtest.h>

#include <string>

#include "platform/settings.h"
#include "support/phone_play.h"

namespace gs::test {
namespace {

class FirstMinuteGuideTest : public ::testing::Test, public PhonePlay {
 protected:
  void SetUp() override { load(std::string(kShipScene)); }
  // The text of the bubble in view, or "" when none is.
  std::string bubble() {
    for (const char* place : {"Exterior", "Interior"})
      if (inView(std::string("DecorGuide") + place)) return text(std::string("DecorGuide") + place + "Text");
    return "";
  }
  bool ringOn(const std::string& button) { return inView("DecorGuideRing" + button); }
  bool seenInSettings() { return world->session().settings().guideSeen; }
};

TEST_F(FirstMinuteGuideTest, ANewColonyIsLedStepByStepByWhatThePlayerDoes) {
  EXPECT_EQ(bubble(), "1/5  Welcome aboard! Tap Inside to see the crew and the ship's controls.");
  EXPECT_TRUE(ringOn("InteriorViewButton"));
  frames(static_cast<int>(120 / kDt));  // two minutes of doing nothing
  EXPECT_EQ(bubble().substr(0, 3), "1/5") << "the guide waits for the player, not the clock";

  tap("InteriorViewButton");
  frames(1);
  EXPECT_EQ(bubble(), "2/5  Tap Generate energy: it is free, and the other buttons run on energy.");
  EXPECT_TRUE(ringOn("ObterEnergiaButton"));
  tap("ObterEnergiaButton");
  frames(1);
  EXPECT_EQ(bubble(), "3/5  Tap Extract carbon or Extract water: each turns 5 energy into some of it.");
  EXPECT_TRUE(ringOn("ObterCarbonoButton") && ringOn("ObterAguaButton"));
  tap("ObterCarbonoButton");
  frames(1);
  EXPECT_EQ(bubble(), "4/5  Make carbon and water, then outside open Upgrades and buy Consumables automation once "
                      "its row says Buy.");
  // The materials made, as many taps would make them.
  colony().ship.rawResources = {30, 30, 0, 0, 0, 0, 0};
  tap("ExteriorViewButton");
  EXPECT_TRUE(ringOn("UpgradesButton"));
  tap("UpgradesButton");
  EXPECT_EQ(bubble(), "") << "over a panel only the rings show";
  tap("UpgradeNextPage");
  EXPECT_TRUE(ringOn("BuyAutomatizarConsumivelButton"));
  tap("BuyAutomatizarConsumivelButton");
  tap("CloseUpgradePanelButton");
  frames(1);
  EXPECT_EQ(bubble(), "5/5  Outside, open the Galaxy map: it shows what each journey needs.");
  EXPECT_TRUE(ringOn("GalaxyMapButton"));
  EXPECT_FALSE(seenInSettings());
  tap("GalaxyMapButton");
  frames(1);
  EXPECT_EQ(bubble(), "");
  EXPECT_FALSE(ringOn("GalaxyMapButton"));
  EXPECT_TRUE(seenInSettings());
}

TEST_F(FirstMinuteGuideTest, SkippedOnceItStaysAwayInThisRunAndTheNext) {
  ASSERT_NE(bubble(), "");
  tap("GuideExteriorSkip");
  EXPECT_EQ(bubble(), "");
  EXPECT_TRUE(seenInSettings());
  load(std::string(kShipScene));  // a journey or a landing later
  frames(2);
  EXPECT_EQ(bubble(), "");
  // The next start of the game reads the settings stored beside the save.
  const std::string directory = world->dataDirectory();
  world.reset();
  resetGuide();
  WorldDesc desc;
  desc.classes = &gameClasses();
  desc.dataDirectory = directory;
  world = std::make_unique<World>(desc);
  EXPECT_TRUE(world->session().settings().guideSeen);
  world->loadSceneNow(std::string(kShipScene));
  frames(2);
  EXPECT_EQ(bubble(), "");
}

TEST_F(FirstMinuteGuideTest, TheHowToPlayCardStartsItAgain) {
  tap("GuideExteriorSkip");
  tap("HelpButton");
  tap("HelpGuideButton");
  EXPECT_FALSE(inView("HowToPlayCard")) << "the card makes way for the guide";
  EXPECT_EQ(bubble().substr(0, 3), "1/5");
  tap("InteriorViewButton");
  frames(1);
  EXPECT_EQ(bubble().substr(0, 3), "2/5");
}

TEST_F(FirstMinuteGuideTest, AGuideUnderWayCarriesOnAfterTheShipSceneReloads) {
  tap("InteriorViewButton");
  frames(1);
  ASSERT_EQ(bubble().substr(0, 3), "2/5");
  load(std::string(kShipScene));
  frames(1);
  EXPECT_EQ(bubble().substr(0, 3), "2/5");
}

}  // namespace
}  // namespace gs::test
