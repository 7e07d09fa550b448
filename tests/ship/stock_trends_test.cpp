// stock_trends_test.cpp: the trend under each stock is the frame step's own
// change of it, in a table of states (automation, shortages, stores over
// their capacity, sickness, a riot, energy held at its capacity), and it says
// how soon a falling stock is low or empty.
#include <functional>

#include "ship/stock_trends.h"
#include "ship_test_support.h"

namespace gs::test {
namespace {

using StockTrendsTest = ShipSceneTest;

TEST_F(StockTrendsTest, EachRateIsWhatTheFrameStepDoes) {
  struct Case {
    const char* name;
    std::function<void(ShipState&)> set;
  };
  const Case cases[] = {
      {"a new colony", [](ShipState&) {}},
      {"automation", [](ShipState& s) { s.increasedPerSecondEnergia = 0.4f, s.increasedPerSecondConsumivel = 0.3f; }},
      {"automation switched off",
       [](ShipState& s) { s.increasedPerSecondEnergia = 0.4f, s.increasedPerSecondConsumivel = 0.3f, s.integerr = 0; }},
      {"energy low", [](ShipState& s) { s.resourcesQuant = {50, 10, 60, 75}; }},
      {"consumables low", [](ShipState& s) { s.resourcesQuant = {50, 70, 10, 75}; }},
      {"every store over", [](ShipState& s) { s.resourcesQuant = {150, 70, 150, 150}; }},
      {"energy full with automation", [](ShipState& s) { s.resourcesQuant[Energia] = 100, s.increasedPerSecondEnergia = 0.5f; }},
      {"sick", [](ShipState& s) { s.populationIsHealthy = false; }},
      {"a riot, energy low", [](ShipState& s) { s.populationIsInConflict = true, s.resourcesQuant[Energia] = 10; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetColonyToNewGame();
    loadShip();
    step();
    c.set(s());
    s().rawResources = {s().resourcesQuant[Carga], 0, 0, 0, 0, 0, 0};
    const StockRates rates = stockRatesNow(s(), ship().increasedPerSecondPopulacao);
    const std::vector<float> before = s().resourcesQuant;
    step();
    for (int k = Energia; k <= Populacao; ++k)
      EXPECT_NEAR((s().resourcesQuant[k] - before[k]) / kDt, rates[k], 1e-3) << k;
    EXPECT_EQ(rates[Carga], 0.0f);
  }
}

TEST_F(StockTrendsTest, AFallingStockSaysWhenItIsLowOrEmpty) {
  loadShip();
  s().resourcesQuant = {50, 10, 60, 75};  // energy low: consumables -1/s, the population -0.5/s (and +0.01)
  step(2);
  EXPECT_EQ(textOf("DecorCargaTrend"), "steady");
  EXPECT_EQ(textOf("DecorEnergiaTrend"), "steady");
  // 60 consumables, low under 25: 35 s; 75 colonists at -0.49/s, low under 25: 103 s (two frames in).
  EXPECT_EQ(textOf("DecorConsumivelTrend"), "-1/s, low in 35 s");
  EXPECT_EQ(textOf("DecorPopulacaoTrend"), "-0.5/s, low in 103 s");
  s().resourcesQuant[Consumivel] = 20;  // low already: how soon it is empty
  step();
  EXPECT_EQ(textOf("DecorConsumivelTrend"), "-1/s, empty in 20 s");
  s().increasedPerSecondEnergia = 0.8f;
  step();
  EXPECT_EQ(textOf("DecorEnergiaTrend"), "+0.8/s");
}

}  // namespace
}  // namespace gs::test
