// upgrade_readiness_test.cpp: the upgrade rows tell what can be bought now, as
// the purchase rule judges it: every price part the stocks cannot pay is
// marked (not by colour alone: a line under it), and each Buy says "Buy",
// "Not yet" or "Sick" and is greyed while the purchase would be refused.
#include "ship_test_support.h"
#include "state/shared_names.h"

namespace gs::test {
namespace {

class UpgradeReadinessTest : public ShipSceneTest {
 protected:
  // A new colony's ship with the upgrade panel open.
  void open() {
    resetColonyToNewGame();
    loadShip();
    press("Upgrades");
  }
  // The marks under the price lines of the first upgrade (cargo: carbon, metal, energy), as "010".
  std::string cargoMarks() {
    std::string out;
    for (const char* line : {"DecorPriceLine00Short", "DecorPriceLine01Short", "DecorPriceLine02Short"})
      out += object(line).activeSelf() ? '1' : '0';
    return out;
  }
  // The word the cargo upgrade's Buy shows, and whether it is greyed.
  std::string cargoWord() {
    std::string out;
    for (const char* state : {"Ready", "NotYet", "Sick"})
      if (object(std::string("DecorBuyAumentarCapacidadeCarga") + state).activeSelf()) out += state;
    return out;
  }
  bool cargoGreyed() { return object("BuyAumentarCapacidadeCargaButton").animator.getBool(kCannotBuyParam); }
};

TEST_F(UpgradeReadinessTest, EveryShortPartIsMarkedAndTheBuySaysWhetherItCanBeBought) {
  struct Case {
    const char* name;
    float carbon, metal, energy;
    bool healthy;
    const char* marks;
    const char* word;
  };
  // The cargo upgrade costs 20 carbon, 25 metal and 35 energy.
  const Case cases[] = {
      {"a new colony", 0, 0, 70, true, "110", "NotYet"},
      {"every part paid exactly", 20, 25, 35, true, "000", "Ready"},
      {"carbon a hundredth short", 19.99f, 25, 35, true, "100", "NotYet"},
      {"every part short", 0, 0, 34, true, "111", "NotYet"},
      {"paid, but sick", 20, 25, 35, false, "000", "Sick"},
      {"short and sick", 0, 25, 35, false, "100", "NotYet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    s().rawResources = {c.carbon, 0, 0, c.metal, 0, 0, 0};
    s().resourcesQuant = {c.carbon + c.metal, c.energy, 60, 75};
    s().populationIsHealthy = c.healthy;
    step();
    EXPECT_EQ(cargoMarks(), c.marks);
    EXPECT_EQ(cargoWord(), c.word);
    EXPECT_EQ(cargoGreyed(), std::string(c.word) != "Ready");
    // The rows agree with the rule: a Buy that says so is bought, any other is refused.
    const int before = s().maxResourcesQuant[Carga];
    press("AumentarCapacidadeCarga");
    EXPECT_EQ(s().maxResourcesQuant[Carga] > before, std::string(c.word) == "Ready");
  }
}

TEST_F(UpgradeReadinessTest, EveryRowOfANewColonySaysNotYet) {
  open();
  step();
  for (const UpgradeRow& row : upgradeCatalog()) {
    const std::string op = row.operation;
    EXPECT_TRUE(object("DecorBuy" + op + "NotYet").activeSelf()) << op;
    EXPECT_FALSE(object("DecorBuy" + op + "Ready").activeSelf()) << op;
  }
}

}  // namespace
}  // namespace gs::test
