// simulation_judge_test.cpp: the frame step's display, production and its
// judgement of each ship resource against its capacity.
#include <cmath>

#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipJudge = ShipSceneTest;

// Which status object a list shows, or -1 when none or several are shown.
int shownIndex(const ShipSceneTest& t, const std::vector<ObjectRef>& list) {
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (t.shown(list[i])) {
      // A second shown object gives -1 at once, and no case in the table expects -1, so a frame
      // that shows two statuses fails instead of passing as the first one.
      if (found >= 0) return -1;
      found = static_cast<int>(i);
    }
  return found;
}

// A row writes one slot's amount and capacity, runs one frame, then reads back the status object,
// the dissatisfaction point and three stock changes. The list is a member pointer, so a row built
// before a ship exists can name the list of whichever ship is loaded later.
struct JudgeCase {
  const char* name;
  int slot;  // ShipResource
  float amount;
  int capacity;
  std::vector<ObjectRef> SpaceShipManager::*list;
  int shown;
  int point;
  // Change of energy, consumables and population in one frame, in units of dt.
  float dEnergia, dConsumivel, dPopulacao;
};

// The table writes a population drain as growth minus its rate, because both act in the same
// frame: low energy gives 0.01 - 0.5 = -0.49 per second.
constexpr float kGrowth = 0.01f;  // population growth per second once the scene has started

// The rows hold the bounds from both sides. Cargo 100.9 of 100 still passes while 101 is over. A
// quarter of 150 is taken in whole numbers, 37 and not 37.5, so 37 passes and 36.9 is low. Energy
// above capacity has no row because it is clamped, which a later test covers.
const JudgeCase kJudgeCases[] = {
    {"cargo 100.9 of 100 is normal", Carga, 100.9f, 100, &SpaceShipManager::CargaStts, 0, 0, 0, 0, kGrowth},
    {"cargo 101 of 100 is over and drains energy", Carga, 101.0f, 100, &SpaceShipManager::CargaStts, 2, 1, -1, 0,
     kGrowth},
    {"cargo 37 of 150 is normal: the quarter is 37", Carga, 37.0f, 150, &SpaceShipManager::CargaStts, 0, 0, 0, 0,
     kGrowth},
    {"cargo 36.9 of 150 is low", Carga, 36.9f, 150, &SpaceShipManager::CargaStts, 1, 1, 0, 0, kGrowth},
    {"energy below a quarter drains consumables and population", Energia, 24.9f, 100, &SpaceShipManager::EnergiaStts,
     1, 1, 0, -1, kGrowth - 0.5f},
    {"energy at a quarter is normal", Energia, 25.0f, 100, &SpaceShipManager::EnergiaStts, 0, 0, 0, 0, kGrowth},
    {"consumables over capacity drain energy", Consumivel, 101.0f, 100, &SpaceShipManager::ConsumivelStts, 2, 1, -1, 0,
     kGrowth},
    {"consumables below a quarter drain the population", Consumivel, 24.0f, 100, &SpaceShipManager::ConsumivelStts, 1,
     1, 0, 0, kGrowth - 1},
    {"population over capacity drains energy and consumables", Populacao, 101.0f, 100,
     &SpaceShipManager::PopulacaoQuantStts, 2, 1, -1, -2, kGrowth},
    {"population below a quarter", Populacao, 20.0f, 100, &SpaceShipManager::PopulacaoQuantStts, 1, 1, 0, 0, kGrowth},
    {"population normal", Populacao, 50.0f, 100, &SpaceShipManager::PopulacaoQuantStts, 0, 0, 0, 0, kGrowth},
};

TEST_F(ShipJudge, EachResourceAgainstItsCapacity) {
  for (const JudgeCase& c : kJudgeCases) {
    SCOPED_TRACE(c.name);
    // Starting again from a new colony keeps the drains, points and capacities of one row out of
    // the next.
    resetColonyToNewGame();
    loadShip();
    // Cargo within bounds unless the case says otherwise, so that only the case's branch acts.
    s().resourcesQuant[Carga] = 50.0f;
    s().resourcesQuant[c.slot] = c.amount;
    s().maxResourcesQuant[c.slot] = c.capacity;
    // The copy is taken after the row's overrides, so the differences below measure the frame
    // alone.
    const std::vector<float> before = s().resourcesQuant;
    step();
    const int points[] = {Carga, Energia, Consumivel, Populacao};
    EXPECT_EQ(shownIndex(*this, ship().*c.list), c.shown);
    EXPECT_EQ(s().pontosDeInsatifacao[points[c.slot]], c.point);
    // One frame of growth is 0.01/60, about 0.00017. The tolerance of 0.00001 absorbs float
    // rounding near 100 but would still expose a missing growth step.
    EXPECT_NEAR(s().resourcesQuant[Energia] - before[Energia], c.dEnergia * kDt, 1e-5f);
    EXPECT_NEAR(s().resourcesQuant[Consumivel] - before[Consumivel], c.dConsumivel * kDt, 1e-5f);
    EXPECT_NEAR(s().resourcesQuant[Populacao] - before[Populacao], c.dPopulacao * kDt, 1e-5f);
  }
}

// The four judgements run in a fixed order (cargo, energy, consumables,
// population), each on what the ones before it left: a cost paid by an earlier
// one can tip a later stock over its quarter in the same frame, a cost paid by
// a later one cannot.
TEST_F(ShipJudge, EachJudgementReadsWhatTheEarlierOnesLeft) {
  constexpr float kJustAbove = 25.0f + 0.5f * kDt;  // just above the quarter of 100; half a frame's drain takes it under
  struct Case {
    const char* name;
    float cargo, energy, consumables, population;
    int cargoShown, energyShown, consumablesShown, populationShown;
  };
  const Case cases[] = {
      {"cargo's surplus drains energy before energy is judged", 101, kJustAbove, 60, 75, 2, 1, 0, 0},
      {"energy's shortage costs colonists before they are judged", 50, 10, 60, 25.0f + 0.25f * kDt, 0, 1, 0, 1},
      {"consumables' surplus drains energy after energy is judged", 50, kJustAbove, 101, 75, 0, 0, 2, 0},
      {"consumables' shortage costs colonists before they are judged", 50, 60, 10, kJustAbove, 0, 0, 1, 1},
      {"the population's surplus is paid after the others are judged", 50, kJustAbove, 25.0f + kDt, 101, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetColonyToNewGame();
    loadShip();
    s().resourcesQuant = {c.cargo, c.energy, c.consumables, c.population};
    step();
    EXPECT_EQ(shownIndex(*this, ship().CargaStts), c.cargoShown);
    EXPECT_EQ(shownIndex(*this, ship().EnergiaStts), c.energyShown);
    EXPECT_EQ(shownIndex(*this, ship().ConsumivelStts), c.consumablesShown);
    EXPECT_EQ(shownIndex(*this, ship().PopulacaoQuantStts), c.populationShown);
  }
}

TEST_F(ShipJudge, PopulationCrowdFollowsItsAmount) {
  struct Case {
    float population;
    bool crowd, overcrowded;
  };
  // With the new game's capacity of 100, 50 lies within bounds, 20 is under the quarter of 25 and
  // hides the crowd, and 101 is over.
  for (const Case c : {Case{50, true, false}, Case{20, false, false}, Case{101, true, true}}) {
    SCOPED_TRACE(c.population);
    resetColonyToNewGame();
    loadShip();
    s().resourcesQuant[Populacao] = c.population;
    step();
    // Over capacity shows the crowded group and leaves the normal one as it was (shown by the scene).
    EXPECT_EQ(shown(ship().PopulationSpawner[1]), c.crowd);
    EXPECT_EQ(shown(ship().PopulationSpawner[2]), c.overcrowded);
  }
}

TEST_F(ShipJudge, EnergyAtCapacityIsClampedAndLeavesItsStatusAlone) {
  for (const float energy : {100.0f, 130.5f}) {
    SCOPED_TRACE(energy);
    resetColonyToNewGame();
    loadShip();
    // A low frame first puts the status and point at 1, so the later checks can tell "left alone"
    // from "set to normal".
    s().resourcesQuant[Energia] = 20.0f;
    step();  // low: status 1 shown, point 1 set
    ASSERT_EQ(shownIndex(*this, ship().EnergiaStts), 1);
    s().resourcesQuant[Energia] = energy;
    step();
    EXPECT_EQ(s().resourcesQuant[Energia], 100.0f);
    EXPECT_EQ(shownIndex(*this, ship().EnergiaStts), 1);
    EXPECT_EQ(s().pontosDeInsatifacao[1], 1);
  }
}

TEST_F(ShipJudge, DisplayShowsThePreviousFrameAmounts) {
  loadShip();
  s().resourcesQuant[Energia] = 59.99f;
  s().resourcesQuant[Consumivel] = -0.4f;
  s().maxResourcesQuant[Populacao] = 150;
  // The first frame writes 59 from 59.99 and then adds 30/60, giving 60.49, which the second frame
  // truncates to 60. The -0.4 of consumables truncates towards zero and reads 0.
  s().increasedPerSecondEnergia = 30.0f;  // half an energy per frame
  step();
  EXPECT_EQ(text(ship().resourcesText[Energia]), "59/100");
  EXPECT_EQ(text(ship().resourcesText[Consumivel]), "0/100");
  EXPECT_EQ(text(ship().resourcesText[Populacao]), "75/150");
  EXPECT_EQ(text(ship().resourcesText[Carga]), "0/100");
  EXPECT_EQ(s().resourcesQuant[Consumivel], 0.0f);  // repaired after the display
  step();
  EXPECT_EQ(text(ship().resourcesText[Energia]), "60/100");
}

TEST_F(ShipJudge, AutomationNeedsTheSwitchAndARate) {
  struct Case {
    int integerr;
    float energyRate, consumablesRate;
    bool produces;
  };
  // The third row shows that one rate above zero is enough: energy stays at 70 while consumables
  // gain 3/60.
  const Case cases[] = {{1, 6.0f, 3.0f, true}, {0, 6.0f, 3.0f, false}, {1, 0.0f, 3.0f, true}, {1, 0.0f, 0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.integerr << " " << c.energyRate << " " << c.consumablesRate);
    resetColonyToNewGame();
    loadShip();
    s().resourcesQuant[Carga] = 50.0f;
    s().integerr = c.integerr;
    s().increasedPerSecondEnergia = c.energyRate;
    s().increasedPerSecondConsumivel = c.consumablesRate;
    step();
    EXPECT_FLOAT_EQ(s().resourcesQuant[Energia], 70.0f + (c.produces ? c.energyRate * kDt : 0.0f));
    EXPECT_FLOAT_EQ(s().resourcesQuant[Consumivel], 60.0f + (c.produces ? c.consumablesRate * kDt : 0.0f));
  }
}

TEST_F(ShipJudge, PopulationGrowsByAHundredthPerSecond) {
  loadShip();
  s().resourcesQuant[Carga] = 50.0f;
  EXPECT_EQ(ship().increasedPerSecondPopulacao, 0.01f);
  // Ten seconds are 600 frames, each adding about 0.00017 to a value near 75, where neighbouring
  // floats are about 0.000008 apart. The rounding adds up, so the sum is compared with a wider
  // tolerance than a single frame needs.
  run(10.0f);
  EXPECT_NEAR(s().resourcesQuant[Populacao], 75.1f, 1e-3f);  // 600 single-precision additions
}

}  // namespace
}  // namespace gs::test
