// journey_board_test.cpp: the galaxy map's account of every journey agrees
// with the travel rule. For each star of the table, stocks exactly at its
// needs show every line met, "Ready to go" and the price, and Travel goes;
// one stock a little short shows that line short and Travel stays. The ship's
// own system says "You are here"; energy its capacity keeps below a need is
// told as such, whether the need is above the capacity or an over-full store
// drains the energy held at it. A journey that would go forecasts the stores
// its payment leaves short or over and the riot they bring, and the arrival
// then shows exactly those.
#include <cmath>

#include "ship_test_support.h"

namespace gs::test {
namespace {

// What a journey to the star takes, as the board says it in English.
std::string priceLine(const StarSystem& star) {
  return "It takes " + std::to_string(star.rawPrice) + " of each raw material, " + std::to_string(star.energyPrice) +
         " energy, " + std::to_string(star.consumablesPrice) + " consumables and " +
         std::to_string(star.populationPrice) + " colonists";
}
constexpr const char* kLines[] = {"Carga", "Energia", "Consumivel", "Populacao"};
const int kStars = static_cast<int>(starSystems().size());

class JourneyBoardTest : public ShipSceneTest {
 protected:
  // Capacities twice the stocks, so no store is judged low or over its capacity; the cargo as carbon alone.
  void stock(std::array<float, 4> q) {
    for (int k = 0; k < 4; ++k) s().maxResourcesQuant[k] = 2 * static_cast<int>(q[k]);
    s().rawResources = {q[Carga], 0, 0, 0, 0, 0, 0};
    s().resourcesQuant = {q[Carga], q[Energia], q[Consumivel], q[Populacao]};
  }
  bool lineMet(int k) { return object(std::string("DecorJourneyNeed") + kLines[k] + "Met").activeSelf(); }
  bool lineShort(int k) { return object(std::string("DecorJourneyNeed") + kLines[k] + "Short").activeSelf(); }
  std::string lineText(int k) { return textOf(std::string("DecorJourneyNeed") + kLines[k] + "Text"); }
  std::string starStatus(int star) { return textOf("Decor" + std::string(starSystems()[star].name) + "StarStatus"); }
};

TEST_F(JourneyBoardTest, EveryStarsLinesFollowTheTravelRule) {
  for (int star = 0; star < kStars; ++star) {
    const StarSystem& f = starSystems()[star];
    std::array<float, 4> needs{};
    for (int k = 0; k < 4; ++k) needs[k] = static_cast<float>(f.needs[k]);
    // Each need met exactly, then each one in turn a hundredth short.
    for (int shortLine = -1; shortLine < 4; ++shortLine) {
      SCOPED_TRACE(std::string(f.name) + (shortLine < 0 ? ", every need met" : std::string(", short of ") + kLines[shortLine]));
      loadShip();
      s().indexDoSistema = s().maisUmIndex = (star + 1) % kStars;  // elsewhere
      std::array<float, 4> q = needs;
      if (shortLine >= 0) q[shortLine] -= 0.01f;
      stock(q);
      press("GalaxyMap");
      press("SelecionarEstrela", star);
      step();
      EXPECT_EQ(textOf("DecorJourneyTitle"), "A journey to " + std::string(f.name) + " needs");
      for (int k = 0; k < 4; ++k) {
        const bool met = k != shortLine;
        EXPECT_EQ(lineMet(k), met) << kLines[k];
        EXPECT_EQ(lineShort(k), !met) << kLines[k];
        EXPECT_EQ(lineText(k), std::to_string(static_cast<int>(q[k])) + "/" + std::to_string(static_cast<int>(needs[k])));
      }
      EXPECT_EQ(textOf("DecorJourneyPrice"), priceLine(f));
      EXPECT_EQ(starStatus(star), shortLine < 0 ? "Ready to go" : "1 short");
      press("GoToStarSystem");
      EXPECT_EQ(ship().travelPending, shortLine < 0) << "the board and the travel rule disagree";
      EXPECT_EQ(s().nomeDoSistema, shortLine < 0 ? std::string(f.name) : "Rigel");
      s().nomeDoSistema = "Rigel";
    }
  }
}

TEST_F(JourneyBoardTest, TheShipsOwnSystemSaysYouAreHereAndNoOtherDoes) {
  loadShip();
  s().indexDoSistema = s().maisUmIndex = 2;
  press("GalaxyMap");
  step();
  for (int star = 0; star < kStars; ++star) {
    EXPECT_EQ(object("Decor" + std::string(starSystems()[star].name) + "StarHere").activeSelf(), star == 2) << star;
    if (star == 2) EXPECT_EQ(starStatus(star), "You are here");
    else EXPECT_EQ(starStatus(star), "4 short");  // a new colony meets no journey's need
  }
  press("SelecionarEstrela", 2);
  step();
  EXPECT_EQ(textOf("DecorJourneyTitle"), "The ship is at Alnilam. A journey here again needs");
}

TEST_F(JourneyBoardTest, EnergyThatItsCapacityKeepsUnderTheNeedIsToldSo) {
  loadShip();
  press("GalaxyMap");
  press("SelecionarEstrela", 2);  // Alnilam needs 190 energy
  step();
  // A new colony: energy 70 of a capacity of 100.
  EXPECT_EQ(textOf("DecorJourneyReason"),
            "Energy stops at its capacity, 100, and this journey needs 190: raise the capacity in Upgrades");
  // At a capacity of 190, a hold over its capacity drains energy in every frame: it never stays at 190.
  s().maxResourcesQuant = {100, 190, 500, 500};
  s().rawResources = {150, 0, 0, 0, 0, 0, 0};
  s().resourcesQuant = {150, 190, 300, 300};
  step(30);
  EXPECT_LT(s().resourcesQuant[Energia], 190.0f);
  EXPECT_EQ(textOf("DecorJourneyReason"),
            "Cargo over its capacity drains energy, so it never stays at 190: bring Cargo down or raise the energy capacity");
  // Only short for now: the first short need, and how many more.
  s().maxResourcesQuant = {500, 500, 500, 500};
  s().rawResources = {10, 0, 0, 0, 0, 0, 0};
  s().resourcesQuant = {10, 300, 300, 50};
  step();
  EXPECT_EQ(textOf("DecorJourneyReason"), "Cargo: needs 210, you have 10 (1 more short)");
}

// Each star with room to spare, with stores kept small, and sick: the forecast written before Travel
// against the stores' statuses and the unrest once the ship has arrived.
TEST_F(JourneyBoardTest, TheForecastIsWhatThePaymentLeavesAtTheArrival) {
  struct Case {
    const char* name;
    std::array<int, 4> capacityTimesNeed;  // per store, in halves of the need: 4 is twice the need
    bool sick;
  };
  const Case cases[] = {{"room to spare", {4, 4, 4, 4}, false},
                        {"a small hold, large stores", {1, 4, 8, 8}, false},
                        {"a small hold, large stores, sick", {1, 4, 8, 8}, true}};
  const char* kWords[] = {"Cargo", "Energy", "Consumables", "Population"};
  for (int star = 0; star < kStars; ++star) {
    const StarSystem& f = starSystems()[star];
    std::array<float, 4> needs{};
    for (int k = 0; k < 4; ++k) needs[k] = static_cast<float>(f.needs[k]);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.name);
      resetColonyToNewGame();
      loadShip();
      s().indexDoSistema = s().maisUmIndex = (star + 1) % kStars;
      for (int k = 0; k < 4; ++k) s().maxResourcesQuant[k] = static_cast<int>(needs[k]) * c.capacityTimesNeed[k] / 2;
      s().rawResources = {needs[Carga], 0, 0, 0, 0, 0, 0};
      // A colonist and a consumable to spare, for the frame before Travel.
      s().resourcesQuant = {needs[Carga], s().maxResourcesQuant[Energia] * 1.0f, needs[Consumivel] + 1, needs[Populacao] + 1};
      s().populationIsHealthy = !c.sick;
      s().pontosDeInsatifacao[4] = c.sick ? 1 : 0;
      press("GalaxyMap");
      press("SelecionarEstrela", star);
      step();
      const std::string forecast = textOf("DecorJourneyReason");
      const float counterBefore = s().counter;
      press("GoToStarSystem");
      ASSERT_TRUE(ship().travelPending) << forecast;
      run(6.05f);
      step(3);
      // What the arrival shows: each store's status, and the unrest counting or not.
      std::string left;
      const std::vector<ObjectRef>* statuses[] = {&ship().CargaStts, &ship().EnergiaStts, &ship().ConsumivelStts,
                                                  &ship().PopulacaoQuantStts};
      for (int k = 0; k < 4; ++k) {
        const std::vector<ObjectRef>& st = *statuses[k];
        const char* state = shown(st[1]) ? "short" : st.size() > 2 && shown(st[2]) ? "over" : nullptr;
        if (state) left += (left.empty() ? "" : ", ") + std::string(kWords[k]) + " " + state;
      }
      const bool counting = shownByName("DecorExteriorUnrest");
      EXPECT_EQ(counting, s().counter > counterBefore) << "the unrest counts while the warning shows";
      std::string expected;
      if (left.empty()) expected = "Ready. After paying, every store stays in order";
      else if (counting)
        expected = "After paying: " + left + ". The unrest clock runs: a riot in " +
                   std::to_string(static_cast<int>(std::ceil(15.0f - counterBefore))) + " s";
      else if (left.find("over") != std::string::npos)
        expected = "Ready. After paying: " + left + "; over capacity counts toward a riot";
      else expected = "Ready. After paying: " + left;
      EXPECT_EQ(forecast, expected);
    }
  }
}

}  // namespace
}  // namespace gs::test
