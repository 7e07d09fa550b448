// conflict_notice_test.cpp: the ship tells a rioting colony what to do: the
// exterior banner and the system map's note show in a conflict only, and every
// counter reads the kills out of the 20 that calm the colony.
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipConflictNotice = ShipSceneTest;

TEST_F(ShipConflictNotice, TheOrdersShowInAConflictOnlyWithTheKillCount) {
  const char* const notices[] = {"DecorExteriorConflictBanner", "DecorSystemMapConflictNote"};
  const char* const counters[] = {"DecorExteriorConflictKills", "DecorInteriorConflictKills",
                                  "DecorSystemMapConflictKills"};
  loadShip();
  for (const char* name : notices) EXPECT_FALSE(shownByName(name)) << name;

  s().populationIsInConflict = true;
  colony().npc.inimigosMortos = 7;
  step();
  for (const char* name : notices) EXPECT_TRUE(shownByName(name)) << name;
  for (const char* name : counters) EXPECT_EQ(world_->labelText(object(name)), "7/20") << name;
  // The interior's orders belong to its conflict banner, which the frame step shows.
  EXPECT_TRUE(shown(ship().interiorStatus[2]));
  EXPECT_EQ(object("DecorInteriorConflictPanel").parent(), world_->get(ship().interiorStatus[2]));

  colony().npc.inimigosMortos = 23;
  step();
  EXPECT_EQ(world_->labelText(object(counters[0])), "23/20");

  s().populationIsInConflict = false;
  step();
  for (const char* name : notices) EXPECT_FALSE(shownByName(name)) << name;
}

// A scene that starts in a conflict shows its banner before the first frame is drawn.
TEST_F(ShipConflictNotice, ARiotShowsFromTheFirstDrawnFrame) {
  s().populationIsInConflict = true;
  world_->loadSceneNow("GenerationShip");
  EXPECT_TRUE(shownByName("DecorExteriorConflictBanner"));
  EXPECT_EQ(world_->labelText(object("DecorExteriorConflictKills")), "0/20");
}

}  // namespace
}  // namespace gs::test
