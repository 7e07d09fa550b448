// refusal_notices_test.cpp: a new player with the sound off is told why a tap
// did nothing, whether the operation came from a finger on a phone (the front
// end's own hit test and input) or from the runner's press: a refused upgrade,
// a refused ship action, a refused journey, a landing its stocks cannot pay and
// a deposit out of reach. Each message stands where the notice of its place
// stands, in view, and says what is missing in the numbers of the rules.
#include <gtest/gtest.h>

#include <string>

#include "support/phone_play.h"

namespace gs::test {
namespace {

enum class Way { Tap, Press };

class RefusalNotices : public ::testing::TestWithParam<Way>, public PhonePlay {
 protected:
  // Loads the scene and turns the sound off, as the player's own tap on the sound switch does.
  void load(const std::string& scene) {
    PhonePlay::load(scene);
    tap("SoundButton");
    ASSERT_TRUE(object("SoundButton").animator.getBool(kMutedParam));
  }
  // Taps the button, or presses its operation as the runner's press does.
  void act(const std::string& button, const std::string& press) {
    if (GetParam() == Way::Tap)
      tap(button);
    else
      run("press " + press);
    frames(1);
  }
  // The notice is in view on the phone and says `said`.
  void expectNotice(const std::string& name, const std::string& said) {
    EXPECT_TRUE(inView(name)) << name << " is not in view";
    EXPECT_EQ(text(name), said);
  }
};

TEST_P(RefusalNotices, ARefusedUpgradeSaysTheFirstPartItLacks) {
  run("set SpaceShipManager.rawResources [12.5, 0, 0, 0, 0, 0, 0]");
  load(std::string(kShipScene));
  act("UpgradesButton", "Upgrades");
  act("BuyAumentarCapacidadeCargaButton", "AumentarCapacidadeCarga");
  expectNotice("DecorUpgradeNoticeAumentarCapacidadeCarga", "Carbon: needs 20, you have 12.5");
  EXPECT_FLOAT_EQ(colony().ship.rawResources[Carbono], 12.5f);  // nothing was paid
}

TEST_P(RefusalNotices, AnUpgradeRefusedToASickColonySaysSo) {
  run("set SpaceShipManager.rawResources [30, 30, 0, 0, 0, 0, 0]");
  run("set SpaceShipManager.populationIsHealthy false");
  load(std::string(kShipScene));
  act("UpgradesButton", "Upgrades");
  tap("UpgradeNextPage");  // a phone shows four rows a page; this is the fifth
  act("BuyAutomatizarConsumivelButton", "AutomatizarConsumivel");
  expectNotice("DecorUpgradeNoticeAutomatizarConsumivel", "The colony is sick: no upgrades until it recovers");
}

TEST_P(RefusalNotices, ARefusedActionSaysWhatItNeeds) {
  run("set SpaceShipManager.resourcesQuant [0, 3, 60, 75]");
  load(std::string(kShipScene));
  act("InteriorViewButton", "VisaoInterior");
  act("ObterCarbonoButton", "ObterCarbono");
  expectNotice("DecorActionNotice", "Energy: needs 5, you have 3");
}

TEST_P(RefusalNotices, ARefusedJourneySaysWhyEvenWhenMoreEnergyCouldNeverDo) {
  load(std::string(kShipScene));
  act("GalaxyMapButton", "GalaxyMap");
  act("AlnilamStarButton", "SelecionarEstrela 2");
  act("TravelButton", "GoToStarSystem");
  expectNotice("DecorJourneyNotice",
               "Energy stops at its capacity, 100, and this journey needs 190: raise the capacity in Upgrades");
  EXPECT_EQ(colony().ship.indexDoSistema, 0);  // the ship stays
}

TEST_P(RefusalNotices, ALandingItsStocksCannotPaySaysWhatItTakesOverTheLandingSequence) {
  run("set SpaceShipManager.resourcesQuant [0, 5, 60, 75]");
  load(std::string(kShipScene));
  act("SystemMapButton", "SystemMap");
  act("RigelBody2Button", "SelecionarCorpoCeleste 2");
  act("LandButton", "GoToPlanet");
  // Rigel II costs 8 energy: the landing goes ahead, as the rules have it.
  EXPECT_TRUE(object("LandingSequence").activeSelf());
  expectNotice("DecorLandingNotice", "Energy: this landing costs 8, you have 5; it takes what there is");
}

TEST_P(RefusalNotices, ADepositOutOfReachSaysToWalkCloser) {
  run("set SpaceShipManager.bodySelection 1");
  load("Rigel");
  // The astronaut lands at the origin; Rigel I's carbon deposit is more than its reach of 3 away.
  act("Body1Deposit1", "DepositSign.Tapped");
  expectNotice("CollectNotice", "Carbon: walk into the ring around the deposit to collect");
  EXPECT_FALSE(object("CollectCarbonButton").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusalNotices, ::testing::Values(Way::Tap, Way::Press),
                         [](const auto& info) { return info.param == Way::Tap ? "ByTap" : "ByPress"; });

}  // namespace
}  // namespace gs::test
