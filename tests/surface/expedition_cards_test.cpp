// expedition_cards_test.cpp: what the astronaut is told on the shipped
// scenes, on a phone. The suit's rate is the health the body's exposure takes
// against the suit; health below 3 shows and sounds a warning, once each time
// it falls; a death shows a card over the scene that takes every touch and
// says what was lost, in the amounts the death took; a return shows what the
// expedition brought back, counted from the stocks the landing left. Either
// card stays over the ship that loads behind it until it is tapped away.
#include <gtest/gtest.h>

#include <string>

#include "support/phone_play.h"

namespace gs::test {
namespace {

class ExpeditionCards : public ::testing::Test, public PhonePlay {
 protected:
  // Lands on Rigel's body `n` with the given raw materials and population before the landing's costs.
  void land(int n, std::vector<float> raw, float population = 75) {
    run("set SpaceShipManager.bodySelection " + std::to_string(n));
    colony().ship.rawResources = raw;
    colony().ship.resourcesQuant[Populacao] = population;
    load("Rigel");
    frames(1);
  }
  int alarms() { return object("SuitAlarm").sound->plays; }
  // Plays on until the ship has loaded, then ten seconds on the ship.
  void onToTheShip() {
    for (int i = 0; i < 600 && world->currentScene() != kShipScene; ++i) frames(1);
    ASSERT_EQ(world->currentScene(), kShipScene);
    frames(600);
  }
};

TEST_F(ExpeditionCards, TheSuitsRateIsWhatTheBodyTakesEverySecond) {
  // Rigel III: radiation 0.08 and cold 0.02 against a new suit.
  land(3, {0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(text("SuitRate"), "Suit -0.1/s");
  const float before = colony().player.health;
  frames(600);
  EXPECT_NEAR(colony().player.health, before - 1.0f, 1e-3f) << "ten seconds at the rate shown";
  // A suit that more than shields the radiation gains health.
  colony().player.suitRad = 0.15f;
  frames(1);
  EXPECT_EQ(text("SuitRate"), "Suit +0.05/s");
}

TEST_F(ExpeditionCards, LowHealthShowsAndSoundsAWarningOnceEachTimeItFalls) {
  land(1, {0, 0, 0, 0, 0, 0, 0});
  colony().player.health = 3.0f;
  frames(1);
  EXPECT_FALSE(inView("SuitWarning")) << "3 is not low yet";
  colony().player.health = 2.9f;
  frames(1);
  EXPECT_TRUE(inView("SuitWarning"));
  EXPECT_EQ(text("SuitWarning"), "Suit failing: health 2. Return to the ship now!");
  frames(60);
  EXPECT_EQ(alarms(), 1);
  colony().player.health = 5.0f;
  frames(1);
  EXPECT_FALSE(inView("SuitWarning"));
  colony().player.health = 1.0f;
  frames(1);
  EXPECT_EQ(alarms(), 2);
}

TEST_F(ExpeditionCards, ADeathCardTakesTheTouchAndSaysWhatTheDeathTook) {
  land(1, {12.5f, 3, 0, 2, 0, 1, 7});
  const Vec3 returnButton = middleOf("ReturnButton");
  ASSERT_EQ(input.hit(returnButton, layout), object("ReturnButton").id());
  colony().player.health = 0.0f;
  frames(2);
  ASSERT_TRUE(inView("DeathCard"));
  EXPECT_NE(input.hit(returnButton, layout), object("ReturnButton").id()) << "the card must take the touch";
  const char* materials[] = {"Carbon", "Water", "Hydrogen", "Metal", "Helium3", "Uranium"};
  const char* lost[] = {"12.5", "3", "0", "2", "0", "1"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(text(std::string("DeathLost") + materials[i]), lost[i]) << materials[i];
  EXPECT_EQ(text("DeathScience"), "Science data halved: 7 to 3.5");
  EXPECT_EQ(text("DeathColonists"), "One colonist lost: 75 to 74");
  // The amounts the rules took.
  const std::vector<float>& raw = colony().ship.rawResources;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(raw[i], 0.0f) << materials[i];
  EXPECT_FLOAT_EQ(raw[DadosCientificos], 3.5f);
  EXPECT_FLOAT_EQ(colony().ship.resourcesQuant[Populacao], 74.0f);
}

TEST_F(ExpeditionCards, AReturnCardSaysWhatTheExpeditionBroughtBack) {
  // Rigel II takes 1 carbon and 1 water to land on.
  land(2, {10, 10, 0, 0, 0, 0, 4});
  ASSERT_FLOAT_EQ(colony().ship.rawResources[Carbono], 9.0f);
  colony().ship.rawResources[Carbono] += 4;
  colony().ship.rawResources[Uranio] += 2.5f;
  colony().ship.rawResources[DadosCientificos] += 6;
  tap("ReturnButton");
  frames(1);
  ASSERT_TRUE(inView("ReturnCard"));
  EXPECT_EQ(text("ReturnBroughtCarbon"), "+4");
  EXPECT_EQ(text("ReturnBroughtWater"), "+0");
  EXPECT_EQ(text("ReturnBroughtUranium"), "+2.5");
  EXPECT_EQ(text("ReturnScience"), "Science data +6");
}

TEST_F(ExpeditionCards, EachCardStaysOverTheShipUntilItIsTapped) {
  struct Case {
    const char* card;
    const char* line;  // one of its lines, which must read the same on the ship
    void (*end)(ExpeditionCards&);
  };
  const Case cases[] = {
      {"DeathCard", "DeathColonists", [](ExpeditionCards&) { colony().player.health = 0.0f; }},
      {"ReturnCard", "ReturnBroughtCarbon", [](ExpeditionCards& t) { t.tap("ReturnButton"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    land(1, {5, 0, 0, 0, 0, 0, 0});
    colony().ship.rawResources[Carbono] += 3;
    c.end(*this);
    frames(2);
    ASSERT_TRUE(inView(c.card));
    const std::string told = text(c.line);
    onToTheShip();
    ASSERT_TRUE(inView(c.card)) << "the ship loaded and the card went before it was read";
    EXPECT_EQ(text(c.line), told);
    EXPECT_NE(input.hit(middleOf("InteriorViewButton"), layout), object("InteriorViewButton").id())
        << "the card must take the touch";
    tap(std::string(c.card) + "Button");
    EXPECT_FALSE(inView(c.card));
    // Read once: the ship's next load does not bring it back.
    world->loadSceneNow(std::string(kShipScene));
    frames(2);
    EXPECT_FALSE(inView(c.card));
  }
}

}  // namespace
}  // namespace gs::test
