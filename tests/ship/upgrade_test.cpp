// upgrade_test.cpp: the purchase rule of every upgrade of the catalogue:
// exact stocks are enough, any short stock or a sick population refuses with
// only the refusal sound, prices rise by their steps and each effect is
// applied; and the game's upgrades stand in the catalogue as designed.
#include <algorithm>
#include <climits>
#include <functional>
#include <span>
#include <string_view>

#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipUpgrades = ShipSceneTest;
using S = ShipState;

// What a purchase of the row improves, and by how much.
float improved(const UpgradeRow& row, ColonyState& c) {
  // Capacity rows improve an int entry of maxResourcesQuant, the other rows a float field reached
  // through row.amount. The cast lets one comparison serve both kinds.
  return row.effect == EffectKind::Capacity ? static_cast<float>(c.ship.maxResourcesQuant[row.capacitySlot])
                                            : row.amount(c);
}
// Must choose by effect exactly as improved() does, since the tests add the two together: value
// before plus gain is the value expected after.
float gain(const UpgradeRow& row) {
  return row.effect == EffectKind::Capacity ? static_cast<float>(row.capacityStep) : row.amountStep;
}

// Only the first partCount entries of parts belong to the price. The span points into the row, so
// the row must outlive it.
std::span<const CostPart> partsOf(const UpgradeRow& row) { return {row.parts.data(), std::size_t(row.partCount)}; }

// Every stock of the price at exactly its cost entry, everything else empty.
void exactStocks(ColonyState& c, const UpgradeRow& row) {
  // assign also sets the length, so a vector of another size left by earlier code cannot leak into
  // the case.
  c.ship.rawResources.assign(kRawResourceSlots, 0.0f);
  // The last entry keeps 75 while the other three are emptied.
  c.ship.resourcesQuant = {0, 0, 0, 75};
  // The cost is read from the colony's own tables, so this follows the prices as they stand at the
  // call; reset the colony first to get new-game prices. The cargo capacity upgrade then gets 20
  // carbon, 25 metal and 35 energy.
  for (const CostPart& p : partsOf(row)) stockOf(c, p) = static_cast<float>(costOf(c, p));
}

// The fields an upgrade may touch.
void expectSameColony(const ColonyState& a, const ColonyState& b) {
  // Floats are compared exactly, because a refused purchase must leave the values alone rather
  // than put back something close to them.
  EXPECT_EQ(a.ship.rawResources, b.ship.rawResources);
  EXPECT_EQ(a.ship.resourcesQuant, b.ship.resourcesQuant);
  EXPECT_EQ(a.ship.maxResourcesQuant, b.ship.maxResourcesQuant);
  EXPECT_EQ(a.ship.cargaRandom, b.ship.cargaRandom);
  EXPECT_EQ(a.ship.increasedPerSecondEnergia, b.ship.increasedPerSecondEnergia);
  EXPECT_EQ(a.ship.increasedPerSecondConsumivel, b.ship.increasedPerSecondConsumivel);
  // Whole tables are compared, so a rise in an entry that belongs to another upgrade is caught as
  // well.
  for (auto table : {&S::HowMuchRawResourcesCarbono, &S::HowMuchRawResourcesAgua, &S::HowMuchRawResourcesHidrogenio,
                     &S::HowMuchRawResourcesMetal, &S::HowMuchRawResourcesHelio3, &S::HowMuchRawResourcesUranio,
                     &S::HowMuchDadosCientificos, &S::HowMuchResourcesEnergia, &S::HowMuchResourcesConsumivel})
    EXPECT_EQ(a.ship.*table, b.ship.*table);
  EXPECT_EQ(a.player.suitRad, b.player.suitRad);
  EXPECT_EQ(a.player.suitTemperature, b.player.suitTemperature);
  EXPECT_EQ(a.player.maxHealth, b.player.maxHealth);
  EXPECT_EQ(a.body.doencaMenosMenos, b.body.doencaMenosMenos);
}

// Goes row by row through the catalogue, comparing the colony after one press with a copy taken
// just before it.
TEST_F(ShipUpgrades, ExactStocksBuyAndRaiseThePrices) {
  loadShip();
  for (const UpgradeRow& row : upgradeCatalog()) {
    SCOPED_TRACE(row.operation);
    // Every row needs a fresh colony: the cargaRandom check below counts on each entry starting at
    // 5, which an earlier purchase may have raised.
    resetColonyToNewGame();
    exactStocks(colony(), row);
    s().resourcesQuant[Carga] = 999.0f;  // drifted; any purchase recomputes it
    // A full copy, since press() changes the shared colony. It is not const because improved()
    // takes a mutable reference.
    ColonyState before = colony();
    const std::vector<int> sounds = allSoundPlays();
    press(row.operation);
    for (const CostPart& p : partsOf(row)) {
      // Paying exactly the stock leaves exactly zero, with no rounding: 20 carbon less 20. The
      // price entry then goes from 20 to 21 where the step is 1.
      EXPECT_EQ(stockOf(colony(), p), 0.0f);
      EXPECT_EQ(costOf(colony(), p), costOf(before, p) + p.step);
    }
    // Exact equality holds even for steps such as 0.1f when the purchase makes the same single
    // float addition as this line.
    EXPECT_EQ(improved(row, colony()), improved(row, before) + gain(row));
    // A row that raises no entry has slot -1, which matches no k, so all three must still be 5.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s().cargaRandom[k], 5 + (k == row.cargaRandomSlot ? 1 : 0));
    // The raw stocks are all spent by now, so the recomputed cargo is zero and the 999 is gone.
    EXPECT_EQ(s().resourcesQuant[Carga], 0.0f);
    // Comparing the counts of all sounds, not just the one expected, also catches a second sound
    // played by the same press.
    std::vector<int> expected = sounds;
    ++expected[kSoundUpgradeBought];
    EXPECT_EQ(allSoundPlays(), expected);
  }
}

TEST_F(ShipUpgrades, PricesAndCapacitiesAtTheIntLimitWrapAsThirtyTwoBitInts) {
  // Only a hand-edited save holds such values; the rises must wrap, not overflow.
  loadShip();
  for (const UpgradeRow& row : upgradeCatalog()) {
    SCOPED_TRACE(row.operation);
    resetColonyToNewGame();
    for (const CostPart& p : partsOf(row)) {
      costOf(colony(), p) = INT_MAX;
      // INT_MAX becomes about 2.147e9 as a float, so 3e9 covers the price and the purchase goes
      // through.
      stockOf(colony(), p) = 3e9f;
    }
    s().maxResourcesQuant = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    s().cargaRandom = {INT_MAX, INT_MAX, INT_MAX};
    const int bought = soundPlays(kSoundUpgradeBought);
    press(row.operation);
    EXPECT_EQ(soundPlays(kSoundUpgradeBought), bought + 1);
    // INT_MAX + 1 wraps to INT_MIN, so a step of 3 ends at INT_MIN + 2. Written from INT_MIN
    // upwards, the expected value does not itself overflow for steps of 1 or more.
    for (const CostPart& p : partsOf(row)) EXPECT_EQ(costOf(colony(), p), INT_MIN + p.step - 1);
    // The slot is -1 for rows without a yield and must not be used as an index.
    if (row.cargaRandomSlot >= 0) {
      EXPECT_EQ(s().cargaRandom[row.cargaRandomSlot], INT_MIN);
    }
    // A capacity is either untouched or wrapped to a negative number: INT_MAX plus 10 gives
    // INT_MIN + 9. Which of them changed is not asked here.
    for (int capacity : s().maxResourcesQuant) EXPECT_TRUE(capacity == INT_MAX || capacity < 0) << capacity;
    step();  // the panel shows the next capacity, wrapped as well
  }
}

TEST_F(ShipUpgrades, AnyShortStockOrASickColonyRefusesWithTheRefusalSoundAlone) {
  loadShip();
  for (const UpgradeRow& row : upgradeCatalog()) {
    // One case per part just short of its price, and one sick colony with every stock enough.
    for (int shortPart = 0; shortPart <= row.partCount; ++shortPart) {
      // A row of four parts gives five cases, so the trace names the case as well as the
      // operation.
      SCOPED_TRACE(testing::Message() << row.operation << " short part " << shortPart);
      resetColonyToNewGame();
      exactStocks(colony(), row);
      // A float near 550, the dearest designed price, still resolves steps far below 0.01, so the
      // stock really falls under its price: 20 becomes 19.99. The extra last pass keeps all stocks
      // full, leaving health as the sole reason to refuse.
      if (shortPart < row.partCount)
        stockOf(colony(), row.parts[shortPart]) -= 0.01f;
      else
        s().populationIsHealthy = false;
      // Taken after the shortage or sickness is set up, so that the comparison sees only what the
      // press did.
      const ColonyState before = colony();
      const std::vector<int> sounds = allSoundPlays();
      press(row.operation);
      // With a later part short, this fails if the earlier parts were paid before the shortage was
      // found.
      expectSameColony(colony(), before);
      std::vector<int> expected = sounds;
      ++expected[kSoundRefused];
      EXPECT_EQ(allSoundPlays(), expected);
    }
  }
}

// The game's upgrades as designed: each price part in the order it is tested
// (the stock, the table and entry it reads, its new-game price and its step)
// and what one purchase improves. An upgrade added to the game need not be
// written here: the tests above take every row of the catalogue.
struct DesignedPart {
  // Decides which list slot counts in: rawResources when true, resourcesQuant when false.
  bool raw;  // a raw material, else a ship resource
  int slot;
  // Compared as a member pointer, so a price with the right number in the wrong table still fails.
  std::vector<int> S::*table;
  // Upgrades share a table but each has its own entry, so their prices rise apart: metal alone
  // serves seven upgrades, with entries 0 to 6.
  int entry;
  int price;  // new game
  int step;
};

struct DesignedUpgrade {
  const char* operation;
  std::vector<DesignedPart> parts;
  // Reads the improved field directly instead of through the row, so a row pointing at the wrong
  // field is noticed.
  std::function<float(const ColonyState&)> improved;
  float gain;
  int yieldSlot;  // cargaRandom slot raised, or -1
};

float capacity(const ColonyState& c, int slot) { return static_cast<float>(c.ship.maxResourcesQuant[slot]); }

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<DesignedUpgrade>& designedUpgrades() {
  static const std::vector<DesignedUpgrade> list = {
      {"AumentarCapacidadeCarga",
       {{true, Carbono, &S::HowMuchRawResourcesCarbono, 0, 20, 1},
        {true, Metal, &S::HowMuchRawResourcesMetal, 0, 25, 2},
        {false, Energia, &S::HowMuchResourcesEnergia, 0, 35, 3}},
       [](const ColonyState& c) { return capacity(c, Carga); }, 10, 0},
      {"AumentarCapacidadeEnergia",
       {{true, Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 0, 30, 3},
        {true, Helio3, &S::HowMuchRawResourcesHelio3, 0, 20, 1},
        {true, Uranio, &S::HowMuchRawResourcesUranio, 0, 35, 2},
        {true, Metal, &S::HowMuchRawResourcesMetal, 1, 25, 5}},
       [](const ColonyState& c) { return capacity(c, Energia); }, 15, 1},
      {"AutomatizarEnergia",
       {{true, Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 1, 35, 5},
        {true, Helio3, &S::HowMuchRawResourcesHelio3, 1, 50, 4},
        {true, Uranio, &S::HowMuchRawResourcesUranio, 1, 40, 3},
        {true, DadosCientificos, &S::HowMuchDadosCientificos, 0, 5, 1}},
       [](const ColonyState& c) { return c.ship.increasedPerSecondEnergia; }, 0.1f, -1},
      {"AumentarCapacidadeConsumivel",
       {{true, Carbono, &S::HowMuchRawResourcesCarbono, 1, 25, 5},
        {true, Agua, &S::HowMuchRawResourcesAgua, 0, 20, 3},
        {true, Metal, &S::HowMuchRawResourcesMetal, 2, 35, 5},
        {false, Energia, &S::HowMuchResourcesEnergia, 1, 38, 2}},
       [](const ColonyState& c) { return capacity(c, Consumivel); }, 10, 2},
      {"AutomatizarConsumivel",
       {{true, Carbono, &S::HowMuchRawResourcesCarbono, 2, 25, 3},
        {true, Agua, &S::HowMuchRawResourcesAgua, 1, 25, 4},
        {false, Energia, &S::HowMuchResourcesEnergia, 2, 40, 5}},
       [](const ColonyState& c) { return c.ship.increasedPerSecondConsumivel; }, 0.075f, -1},
      {"AumentarCapacidadePopulacao",
       {{true, Carbono, &S::HowMuchRawResourcesCarbono, 3, 30, 2},
        {true, Agua, &S::HowMuchRawResourcesAgua, 2, 30, 5},
        {true, Metal, &S::HowMuchRawResourcesMetal, 3, 40, 4},
        {false, Energia, &S::HowMuchResourcesEnergia, 3, 45, 3}},
       [](const ColonyState& c) { return capacity(c, Populacao); }, 10, -1},
      {"HotPlanets",
       {{true, DadosCientificos, &S::HowMuchDadosCientificos, 1, 100, 25},
        {true, Agua, &S::HowMuchRawResourcesAgua, 3, 20, 2},
        {true, Metal, &S::HowMuchRawResourcesMetal, 4, 50, 10},
        {true, Uranio, &S::HowMuchRawResourcesUranio, 2, 30, 3}},
       [](const ColonyState& c) { return c.player.suitTemperature[1]; }, 0.01f, -1},
      {"ColdPlanets",
       {{true, DadosCientificos, &S::HowMuchDadosCientificos, 2, 100, 25},
        {true, Carbono, &S::HowMuchRawResourcesCarbono, 4, 50, 10},
        {true, Metal, &S::HowMuchRawResourcesMetal, 5, 20, 2},
        {true, Uranio, &S::HowMuchRawResourcesUranio, 3, 30, 3}},
       [](const ColonyState& c) { return c.player.suitTemperature[0]; }, 0.01f, -1},
      {"RadiationProtection",
       {{true, DadosCientificos, &S::HowMuchDadosCientificos, 3, 150, 50},
        {true, Carbono, &S::HowMuchRawResourcesCarbono, 5, 30, 10},
        {true, Metal, &S::HowMuchRawResourcesMetal, 6, 30, 10},
        {true, Helio3, &S::HowMuchRawResourcesHelio3, 2, 40, 20}},
       [](const ColonyState& c) { return c.player.suitRad; }, 0.015f, -1},
      {"DiseaseProtection",
       {{true, DadosCientificos, &S::HowMuchDadosCientificos, 4, 500, 120},
        {true, Agua, &S::HowMuchRawResourcesAgua, 4, 40, 5},
        {false, Consumivel, &S::HowMuchResourcesConsumivel, 0, 80, 10},
        {true, Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 2, 40, 5}},
       [](const ColonyState& c) { return c.body.doencaMenosMenos; }, 0.5f, -1},
      {"IncreaseMaxHealth",
       {{true, DadosCientificos, &S::HowMuchDadosCientificos, 5, 550, 150},
        {true, Agua, &S::HowMuchRawResourcesAgua, 5, 60, 7},
        {false, Consumivel, &S::HowMuchResourcesConsumivel, 1, 100, 12},
        {true, Hidrogenio, &S::HowMuchRawResourcesHidrogenio, 3, 60, 7}},
       [](const ColonyState& c) { return c.player.maxHealth; }, 1.0f, -1},
  };
  return list;
}

TEST_F(ShipUpgrades, TheGamesUpgradesStandInTheCatalogueAsDesigned) {
  loadShip();
  for (const DesignedUpgrade& d : designedUpgrades()) {
    SCOPED_TRACE(d.operation);
    // The names are compared as text through string_view; comparing the two char pointers would
    // only test their addresses.
    const auto at = std::find_if(upgradeCatalog().begin(), upgradeCatalog().end(),
                                 [&](const UpgradeRow& r) { return std::string_view(r.operation) == d.operation; });
    // A fatal check, because the iterator is dereferenced next. It ends the whole test, so later
    // upgrades of the list go unchecked after a failure.
    ASSERT_NE(at, upgradeCatalog().end());
    const UpgradeRow& row = *at;
    // Guards d.parts[i] below against running past its end. ssize keeps the comparison between
    // signed values.
    ASSERT_EQ(row.partCount, std::ssize(d.parts));
    // The purchase made for the previous upgrade must be undone before the new-game prices are
    // read.
    resetColonyToNewGame();
    for (int i = 0; i < row.partCount; ++i) {
      const CostPart& p = row.parts[i];
      // Both lists are read at the same index, so the order of the parts is checked along with
      // their contents.
      const DesignedPart& want = d.parts[i];
      EXPECT_EQ(p.stock == Stock::Raw, want.raw) << "part " << i;
      EXPECT_EQ(p.slot, want.slot) << "part " << i;
      EXPECT_EQ(p.table, want.table) << "part " << i;
      EXPECT_EQ(p.entry, want.entry) << "part " << i;
      EXPECT_EQ(costOf(colony(), p), want.price) << "part " << i;
      EXPECT_EQ(p.step, want.step) << "part " << i;
    }
    exactStocks(colony(), row);
    const ColonyState before = colony();
    press(row.operation);
    // For the cargo capacity this is 100 before, plus 10, so 110 after.
    EXPECT_EQ(d.improved(colony()), d.improved(before) + d.gain);
    EXPECT_EQ(row.cargaRandomSlot, d.yieldSlot);
  }
}
TEST_F(ShipUpgrades, ThreeCargoCapacityPurchases) {
  loadShip();
  s().rawResources[Carbono] = 1000.0f;
  s().rawResources[Metal] = 1000.0f;
  s().resourcesQuant[Energia] = 1000.0f;
  // The prices expected before each purchase, rising by the steps 1, 2 and 3.
  const int carbon[] = {20, 21, 22}, metal[] = {25, 27, 29}, energy[] = {35, 38, 41};
  for (int i = 0; i < 3; ++i) {
    // Every pass checks the state first and buys afterwards, so the outcome of the third purchase
    // is checked after the loop.
    EXPECT_EQ(s().HowMuchRawResourcesCarbono[0], carbon[i]);
    EXPECT_EQ(s().HowMuchRawResourcesMetal[0], metal[i]);
    EXPECT_EQ(s().HowMuchResourcesEnergia[0], energy[i]);
    EXPECT_EQ(s().maxResourcesQuant[Carga], 100 + 10 * i);
    EXPECT_EQ(s().cargaRandom[0], 5 + i);
    press("AumentarCapacidadeCarga");
  }
  EXPECT_EQ(s().maxResourcesQuant[Carga], 130);
  EXPECT_EQ(s().cargaRandom[0], 8);
  // 63 is the carbon paid in all: 20 + 21 + 22.
  EXPECT_EQ(s().rawResources[Carbono], 1000.0f - 63);
  // 81 is the metal paid, 25 + 27 + 29, so 1856 remains. The 114 energy paid leaves this sum
  // alone.
  EXPECT_EQ(s().resourcesQuant[Carga], 2000.0f - 63 - 81);  // paid energy is no cargo
}

TEST_F(ShipUpgrades, ThreeRadiationProtections) {
  loadShip();
  // 1000 of each material covers all three purchases; science is the largest bill, at 150 + 200 +
  // 250 = 600.
  s().rawResources = {1000, 0, 0, 1000, 1000, 0, 1000};
  const int science[] = {150, 200, 250}, helium[] = {40, 60, 80};
  float rad = 0.0f;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s().HowMuchDadosCientificos[3], science[i]);
    EXPECT_EQ(s().HowMuchRawResourcesHelio3[2], helium[i]);
    EXPECT_EQ(colony().player.suitRad, rad);
    press("RadiationProtection");
    // Adding step by step in float repeats the rounding of three purchases, which allows the exact
    // comparison after the loop. The literal 0.045f may round differently and gets a tolerance.
    rad += 0.015f;
  }
  EXPECT_EQ(colony().player.suitRad, rad);
  EXPECT_NEAR(rad, 0.045f, 1e-7f);
}

TEST_F(ShipUpgrades, AfterAColonyLossScienceCostsDouble) {
  loadShip();
  applyColonyLoss(colony());
  // Science stands at 199, one short of the doubled price of 200, while the other stocks are
  // ample, so only science can cause the two refusals.
  s().rawResources = {1000, 1000, 1000, 1000, 1000, 1000, 199};
  press("HotPlanets");
  press("ColdPlanets");
  EXPECT_EQ(soundPlays(5), 2);
  // Exactly the doubled price, which is enough.
  s().rawResources[DadosCientificos] = 200.0f;
  press("HotPlanets");
  EXPECT_EQ(soundPlays(2), 1);
  // The radiation entry, 150 in a new game, is doubled too. Buying HotPlanets raises entry 1 and
  // leaves this one alone.
  EXPECT_EQ(s().HowMuchDadosCientificos[3], 300);
}

}  // namespace
}  // namespace gs::test
