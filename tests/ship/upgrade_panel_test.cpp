// upgrade_panel_test.cpp: the price and effect lines of the upgrade panel.
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipPanel = ShipSceneTest;

// The frame runs before any label is read, and both loops compare by position, so the two tables
// must keep the order of the label lists.
TEST_F(ShipPanel, NewGameLines) {
  loadShip();
  step();
  // Each text is the stock held, then the price, so 70/35 is 70 energy against a price of 35. The
  // groups have three or four lines and follow each other without gaps: a price added to an early
  // group moves the later indices, such as 38 to 41 for health, which the purchase test below also
  // uses.
  const char* prices[42] = {
      "0/20", "0/25", "70/35",                   // cargo capacity
      "0/30", "0/20", "0/35", "0/25",            // energy capacity
      "0/35", "0/50", "0/40", "0/5",             // energy automation
      "0/25", "0/20", "0/35", "70/38",           // consumables capacity
      "0/25", "0/25", "70/40",                   // consumables automation
      "0/30", "0/30", "0/40", "70/45",           // population capacity
      "0/100", "0/20", "0/50", "0/30",           // heat
      "0/100", "0/50", "0/20", "0/30",           // cold
      "0/150", "0/30", "0/30", "0/40",           // radiation
      "0/500", "0/40", "60/80", "0/40",          // disease
      "0/550", "0/60", "60/100", "0/60",         // health
  };
  for (int i = 0; i < 42; ++i) EXPECT_EQ(text(ship().UpgradeQuantTexts[i]), prices[i]) << "price line " << i;
  const char* effects[11] = {"100-->110", "100-->115", "0-->0.1",  "100-->110", "0-->0.075", "100-->110",
                             "0-->0.01",  "0-->0.01",  "0-->0.015", "0-->0.5",   "10-->11"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(text(ship().UpgratedStatus[i]), effects[i]) << "effect line " << i;
}

TEST_F(ShipPanel, TextFormsOfStocks) {
  struct Case {
    int line;
    // True takes the slot from rawResources, false from resourcesQuant; the same slot number means
    // a different stock in each.
    bool raw;
    int slot;
    float stock;
    const char* text;
  };
  // Truncation is not rounding: 4.7 shows as 4. A large material amount keeps seven significant
  // digits and turns to exponent form.
  const Case cases[] = {
      {0, true, Carbono, 12.5f, "12.5/20"},          // cargo materials keep their fractions
      {2, false, Energia, 69.99f, "69/35"},          // energy truncated
      {10, true, DadosCientificos, 4.7f, "4/5"},     // science data truncated
      {36, false, Consumivel, 80.9f, "80/80"},       // consumables truncated
      {12, true, Agua, 0.2f, "0.2/20"},
      {3, true, Hidrogenio, 12345678.0f, "1.234568E+07/30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    resetColonyToNewGame();
    loadShip();
    (c.raw ? s().rawResources[c.slot] : s().resourcesQuant[c.slot]) = c.stock;
    // Called directly instead of through a frame, so no production or drain can change the stock
    // before it is printed.
    ship().UpgradeGenerationShipStrings();
    EXPECT_EQ(text(ship().UpgradeQuantTexts[c.line]), c.text);
  }
}

TEST_F(ShipPanel, APurchaseShowsItsNewPricesAndValues) {
  loadShip();
  colony().player.maxHealth = 10.1f;
  // The stocks cover the new-game prices of 550, 60, 100 and 60, leaving 450, 940, 900 and 940
  // beside the raised prices.
  s().rawResources = {0, 1000, 1000, 0, 0, 0, 1000};
  s().resourcesQuant[Consumivel] = 1000.0f;
  press("IncreaseMaxHealth");
  step();
  EXPECT_EQ(text(ship().UpgratedStatus[10]), "11-->12");
  EXPECT_EQ(text(ship().UpgradeQuantTexts[38]), "450/700");
  EXPECT_EQ(text(ship().UpgradeQuantTexts[39]), "940/67");
  EXPECT_EQ(text(ship().UpgradeQuantTexts[40]), "900/112");
  EXPECT_EQ(text(ship().UpgradeQuantTexts[41]), "940/67");
}

TEST_F(ShipPanel, ANegativeStockShowsOnceThenTheRepair) {
  loadShip();
  s().rawResources[Carbono] = -1.5f;
  ship().UpgradeGenerationShipStrings();
  EXPECT_EQ(text(ship().UpgradeQuantTexts[0]), "-1.5/20");
  EXPECT_EQ(s().rawResources[Carbono], 0.0f);  // repaired after the lines
  // The label keeps the old text until the lines are written again, so the repaired zero needs
  // this second call.
  ship().UpgradeGenerationShipStrings();
  EXPECT_EQ(text(ship().UpgradeQuantTexts[0]), "0/20");
}

TEST_F(ShipPanel, EffectLinesFollowTheirFields) {
  loadShip();
  s().increasedPerSecondEnergia = 0.1f + 0.1f;
  colony().player.suitTemperature = {0.03f, 0.02f};
  // The step is a flat 15, as from 100 to 115 in a new game, not a share of the capacity.
  s().maxResourcesQuant[Energia] = 250;
  ship().UpgradeGenerationShipStrings();
  EXPECT_EQ(text(ship().UpgratedStatus[2]), "0.2-->0.3");
  EXPECT_EQ(text(ship().UpgratedStatus[6]), "0.02-->0.03");
  EXPECT_EQ(text(ship().UpgratedStatus[7]), "0.03-->0.04");
  EXPECT_EQ(text(ship().UpgratedStatus[1]), "250-->265");
}

}  // namespace
}  // namespace gs::test
