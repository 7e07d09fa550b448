// condition_banners_test.cpp: the colony's condition explained in the rules'
// numbers. A sick colony's banner says how far its consumables are from the
// recovery line and how many seconds of the drawn recovery time are left,
// counting only while they stay at it; a healthy colony heading for a riot
// is told the seconds left and each thing out of order, the full energy store
// that still counts as short included. Each text is checked against the
// rule it tells of: the recovery and the outbreak come when the banners say.
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ConditionBanners = ShipSceneTest;

TEST_F(ConditionBanners, TheSickBannerCountsDownTheRecoveryTheRuleGrants) {
  s().populationIsHealthy = false;
  loadShip();
  press("VisaoInterior");
  step(2);  // the sick banner shows in the first frame and writes from the next
  const int drawn = static_cast<int>(s().valorRandomico);
  ASSERT_GE(drawn, 39);
  ASSERT_LE(drawn, 90);
  EXPECT_EQ(textOf("DecorInteriorSickCure"), "To recover, raise consumables to 90 or more (59/100 now) and keep them "
                                             "there for " + std::to_string(drawn) + " s");
  s().resourcesQuant[Consumivel] = 96;
  run(10);
  EXPECT_EQ(textOf("DecorInteriorSickCure"),
            "Consumables 95/100: keep them at 90 or more and the colony recovers in " + std::to_string(drawn - 10) + " s");
  // A shortage holds the count where it is.
  s().resourcesQuant[Consumivel] = 50;
  run(5);
  EXPECT_EQ(textOf("DecorInteriorSickCure"), "To recover, raise consumables to 90 or more (49/100 now) and keep them "
                                             "there for " + std::to_string(drawn - 10) + " s");
  s().resourcesQuant[Consumivel] = 96;
  run(static_cast<float>(drawn - 10) - 0.5f);
  EXPECT_FALSE(s().populationIsHealthy);
  run(1);
  EXPECT_TRUE(s().populationIsHealthy) << "the colony recovers when the banner said it would";
}

TEST_F(ConditionBanners, TheUnrestBannerCountsDownToTheRiotAndNamesWhatIsOutOfOrder) {
  loadShip();
  press("VisaoInterior");
  step();
  EXPECT_FALSE(object("DecorInteriorUnrest").activeSelf()) << "a new colony has one thing out of order, its empty hold";
  s().resourcesQuant[Energia] = 20;
  s().resourcesQuant[Consumivel] = 20;
  step();
  EXPECT_TRUE(object("DecorInteriorUnrest").activeSelf());
  EXPECT_TRUE(object("DecorExteriorUnrest").activeSelf() || !object("ShipExterior").activeInHierarchy());
  EXPECT_EQ(textOf("DecorInteriorUnrestText"), "Unrest: a riot in 15 s unless fewer than 3 things are out of order: "
                                               "Cargo low, Energy low, Consumables low.");
  run(5);
  // Energy filled to its capacity keeps the point it had: the rule leaves its status as it was.
  s().resourcesQuant[Energia] = 100;
  step();
  EXPECT_EQ(s().pontosDeInsatifacao[Energia], 1);
  EXPECT_EQ(textOf("DecorInteriorUnrestText"),
            "Unrest: a riot in 10 s unless fewer than 3 things are out of order: Cargo low, Energy full but still "
            "counted short (use a little), Consumables low.");
  run(9.5f);
  EXPECT_FALSE(s().populationIsInConflict);
  run(1);
  EXPECT_TRUE(s().populationIsInConflict) << "the riot breaks out when the banner said it would";
}

}  // namespace
}  // namespace gs::test
