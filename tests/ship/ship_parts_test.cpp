// ship_parts_test.cpp: what each of the ship's parts takes from a new colony,
// in purchases of its upgrade as the purchases add up, and which comes next.
#include "ship/ship_parts.h"

#include <gtest/gtest.h>

#include "ship/upgrade_catalog.h"

namespace gs::test {
namespace {

TEST(ShipParts, EachTakesThePurchasesOfItsUpgradeThatEarnIt) {
  const ShipState fresh;
  const struct {
    const char* name;
    int purchases;
  } kFromANewColony[] = {{"ship.part.cargoBay", 10},      {"ship.part.energyArray", 10},
                         {"ship.part.reactor", 19},       {"ship.part.greenhouse", 19},
                         {"ship.part.habitatRing", 20},   {"ship.part.secondHabitat", 37},
                         {"ship.part.energyAutomation", 8}, {"ship.part.foodAutomation", 4}};
  // Stops the test on a length mismatch, since the loop indexes both lists by the same position.
  ASSERT_EQ(shipParts().size(), std::size(kFromANewColony));
  for (std::size_t i = 0; i < shipParts().size(); ++i) {
    EXPECT_EQ(shipParts()[i].name, kFromANewColony[i].name);
    EXPECT_EQ(purchasesToEarn(shipParts()[i], fresh), kFromANewColony[i].purchases) << kFromANewColony[i].name;
    EXPECT_FALSE(upgradeCaption(shipParts()[i].upgrade).empty()) << "its upgrade is a row of the catalogue";
  }
  // Food automation is last in the list but needs only 4 purchases, the fewest, so the next part
  // is chosen by purchases and not by position.
  EXPECT_EQ(nextPart(fresh)->name, "ship.part.foodAutomation");
}

TEST(ShipParts, AnEarnedPartTakesNothingAndTheNextComesAfterIt) {
  ShipState s;
  // This rate alone earns the food automation, entry 7 of the list. The next fewest from a new
  // colony is energy automation with 8.
  s.increasedPerSecondConsumivel = 0.3f;
  EXPECT_EQ(purchasesToEarn(shipParts()[7], s), 0);
  EXPECT_EQ(nextPart(s)->name, "ship.part.energyAutomation");
  // The food rate set above still holds, so these capacities and the energy rate have to earn the
  // other seven parts together. With none left to build, nextPart returns null.
  s.maxResourcesQuant = {200, 380, 290, 470};
  s.increasedPerSecondEnergia = 0.8f;
  EXPECT_EQ(nextPart(s), nullptr) << "every part built";
}

}  // namespace
}  // namespace gs::test
