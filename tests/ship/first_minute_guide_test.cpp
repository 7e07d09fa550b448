// first_minute_guide_test.cpp: the guide a new player meets, played by taps
// on a phone. Its steps follow what the player does, never the clock; every
// step's button stays within a finger's reach while its bubble shows; seen
// through or skipped once, it is kept in the player's settings and does not
// come back, not in a later run either; the how-to-play card starts it again.
#include <gtest/gtest.h>

#include <string>

#include "platform/settings.h"
#include "ship/capacity_rules.h"
#include "ship/first_minute_guide.h"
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
  // A ring in view is seen only where nothing solid is drawn over it: its own button, or nothing.
  bool ringSeen(const std::string& button) {
    if (!ringOn(button)) return false;
    std::uint32_t order = 0, ringOrder = 0;
    for (ObjectId id : world->objects()) {
      ++order;
      if (id == object("DecorGuideRing" + button).id()) ringOrder = order;
    }
    const TouchTop top = touchTopAt(*world, middleOf("DecorGuideRing" + button), layout);
    return !top.object || top.object == &object(button) ||
           top.key < drawKey(object("DecorGuideRing" + button), ringOrder);
  }
  bool seenInSettings() { return world->session().settings().guideSeen; }
};

TEST_F(FirstMinuteGuideTest, ANewColonyIsLedStepByStepByWhatThePlayerDoes) {
  EXPECT_EQ(bubble(), "1/7  Welcome aboard! Tap Inside to see the crew and the ship's controls.");
  EXPECT_TRUE(ringOn("InteriorViewButton"));
  frames(static_cast<int>(120 / kDt));  // two minutes of doing nothing
  EXPECT_EQ(bubble().substr(0, 3), "1/7") << "the guide waits for the player, not the clock";

  tap("InteriorViewButton");
  frames(1);
  EXPECT_EQ(bubble(), "2/7  Tap Generate energy: it is free. Keep each stock between a quarter of its capacity and "
                      "all of it: 3 out of order for 15 s start a riot.");
  EXPECT_TRUE(ringOn("ObterEnergiaButton"));
  tap("ObterEnergiaButton");
  frames(1);
  EXPECT_EQ(bubble(), "3/7  Extract carbon and water, 5 energy a tap, until you have 40 carbon and 40 water: enough "
                      "to buy and keep the hold a quarter full.");
  EXPECT_TRUE(ringOn("ObterCarbonoButton") && ringOn("ObterAguaButton"));
  EXPECT_FALSE(ringOn("ObterEnergiaButton"));
  tap("ObterCarbonoButton");
  frames(1);
  EXPECT_EQ(bubble().substr(0, 3), "3/7") << "one tap is not the 40 of each";
  // The materials made, as many taps would make them.
  colony().ship.rawResources = {40, 40, 0, 0, 0, 0, 0};
  colony().ship.resourcesQuant[Energia] = 30;
  frames(1);
  EXPECT_EQ(bubble(), "4/7  Generate energy to 65 or more: the first upgrade takes 40, and energy must keep a "
                      "quarter of its capacity.");
  EXPECT_TRUE(ringOn("ObterEnergiaButton"));
  colony().ship.resourcesQuant[Energia] = 65;
  frames(1);
  EXPECT_EQ(bubble(), "5/7  Outside, open Upgrades and buy Consumables automation: its row says Buy.");
  EXPECT_TRUE(ringOn("ExteriorViewButton"));
  tap("ExteriorViewButton");
  EXPECT_TRUE(ringOn("UpgradesButton"));
  tap("UpgradesButton");
  EXPECT_EQ(bubble(), "") << "over a panel only the rings show";
  EXPECT_FALSE(ringSeen("UpgradesButton")) << "a ring never shows over the panel that covers its button";
  tap("UpgradeNextPage");
  EXPECT_TRUE(ringSeen("BuyAutomatizarConsumivelButton"));
  tap("BuyAutomatizarConsumivelButton");
  tap("CloseUpgradePanelButton");
  frames(1);
  EXPECT_EQ(bubble(), "6/7  Automation now makes 0.075 consumables a second, and over 100 they drain energy: "
                      "inside, switch Automation Off until they run low.");
  // Bought as the guide said: nothing is out of order.
  EXPECT_EQ(pointsTotal(colony().ship.pontosDeInsatifacao, 5), 0);
  tap("InteriorViewButton");
  EXPECT_TRUE(ringOn("PararAutomatizacaoButton"));
  EXPECT_EQ(text("DecorAutomationOn"), "Automation: On");
  tap("PararAutomatizacaoButton");
  frames(1);
  EXPECT_TRUE(inView("DecorAutomationOff") && !inView("DecorAutomationOn"));
  EXPECT_EQ(bubble(), "7/7  That is all: tap OK, and from then on this line says what to aim for next.");
  EXPECT_FALSE(inView("GoalInterior")) << "the guide's bubble still has the line's place";
  EXPECT_EQ(text("GuideInteriorSkip"), "OK");
  EXPECT_FALSE(seenInSettings());
  tap("GuideInteriorSkip");
  frames(1);
  EXPECT_EQ(bubble(), "");
  EXPECT_TRUE(inView("GoalInterior")) << "the next-goal line takes the bubble's place";
  EXPECT_TRUE(seenInSettings());
}

// The figures follow the first upgrade's price and the capacities: a dearer upgrade asks for more.
TEST_F(FirstMinuteGuideTest, ItsFiguresComeFromThePriceAndTheCapacities) {
  ShipState& s = colony().ship;
  const GuideFigures now = guideFigures(colony());
  EXPECT_EQ(now.carbon, 40.0f);  // 25 and half of the hold's quarter, 12.5, rounded up to 5
  EXPECT_EQ(now.water, 40.0f);
  EXPECT_EQ(now.energy, 65.0f);  // 40 and the energy's quarter
  s.HowMuchRawResourcesCarbono[2] = 28;
  s.HowMuchResourcesEnergia[2] = 45;
  s.maxResourcesQuant[Carga] = 150;
  s.maxResourcesQuant[Energia] = 115;
  const GuideFigures later = guideFigures(colony());
  EXPECT_EQ(later.carbon, 50.0f);  // 28 + 18.5
  EXPECT_EQ(later.water, 45.0f);   // 25 + 18.5
  EXPECT_EQ(later.energy, 73.0f);  // 45 + 28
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
  EXPECT_EQ(bubble().substr(0, 3), "1/7");
  tap("InteriorViewButton");
  frames(1);
  EXPECT_EQ(bubble().substr(0, 3), "2/7");
}

TEST_F(FirstMinuteGuideTest, AGuideUnderWayCarriesOnAfterTheShipSceneReloads) {
  tap("InteriorViewButton");
  frames(1);
  ASSERT_EQ(bubble().substr(0, 3), "2/7");
  load(std::string(kShipScene));
  frames(1);
  EXPECT_EQ(bubble().substr(0, 3), "2/7");
}

}  // namespace
}  // namespace gs::test
