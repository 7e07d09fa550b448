// landing_board_test.cpp: what the system map says of a landing before it is
// made. Every body card carries the costs and the sickness threshold that its
// body's own scene charges and rolls, for every body of every system; the
// chosen body's line lists its costs, marks the ones the stocks cannot pay,
// and gives the share of the sickness rolls that make the colony sick.
#include "content/shipped_scenes.h"
#include "ship/landing_info.h"
#include "ship_test_support.h"

namespace gs::test {
namespace {

TEST(LandingInfoTest, EveryBodyCardKnowsWhatItsBodyCharges) {
  std::map<std::string, const ObjectDesc*> cards;
  const SceneDesc ship = shippedScene(std::string(kShipScene));
  walkObjects(ship, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) { cards[o.name] = &o; });
  std::size_t bodies = 0, offered = 0;
  for (const std::string& star : starNames()) {
    offered += bodyCount(shippedScene(star));
    for (const ObjectDesc& root : shippedScene(star).objects) {
      const nlohmann::json costs = fieldOf(root, "BodyNeedResource", "valoresGastos");
      if (costs.is_null()) continue;
      ++bodies;
      const std::string card = star + root.name + "Button";  // "Body2" is body 2 of the map
      ASSERT_TRUE(cards.count(card)) << card;
      EXPECT_EQ(fieldOf(*cards[card], "LandingInfo", "system"), star);
      EXPECT_EQ(fieldOf(*cards[card], "LandingInfo", "body"), std::stoi(root.name.substr(4)));
      EXPECT_EQ(fieldOf(*cards[card], "LandingInfo", "costs"), costs) << card;
      EXPECT_EQ(fieldOf(*cards[card], "LandingInfo", "necessario"), fieldOf(root, "BodyNeedResource", "necessario"))
          << card;
    }
  }
  EXPECT_EQ(bodies, offered);  // a card for every body each system offers
}

using LandingBoardTest = ShipSceneTest;

TEST_F(LandingBoardTest, TheChosenBodysLineGivesItsCostsTheShortOnesAndTheRiskOfSickness) {
  useShippedScenes();  // a landing on Rigel II needs Rigel's own bodies
  loadShip();
  press("SystemMap");
  step();
  EXPECT_EQ(textOf("DecorRigelLandingLine"), "Choose a body to see what landing there costs");
  // Rigel II: 8 energy, 6 consumables, 1 carbon, 1 water; sick on rolls of 80 to 100, 21 of the 101.
  press("SelecionarCorpoCeleste", 2);
  step();
  EXPECT_EQ(textOf("DecorRigelLandingLine"),
            "Landing costs: Energy 8, Consumables 6, Carbon 1 (short), Water 1 (short). Sickness risk 21%");
  s().rawResources = {1, 1, 0, 0, 0, 0, 0};
  colony().body.doencaMenosMenos = 0.5f;  // one disease protection: rolls of 80.5 and more, 20 of them
  step();
  EXPECT_EQ(textOf("DecorRigelLandingLine"), "Landing costs: Energy 8, Consumables 6, Carbon 1, Water 1. Sickness risk 20%");
  // And the landing's notice says the same of a cost the stocks cannot pay.
  s().resourcesQuant[Energia] = 5;
  press("GoToPlanet");
  EXPECT_EQ(textOf("DecorLandingNotice"), "Energy: this landing costs 8, you have 5; it takes what there is");
}

}  // namespace
}  // namespace gs::test
