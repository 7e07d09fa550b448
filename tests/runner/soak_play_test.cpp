// soak_play_test.cpp: each soak goal leans the presses toward its aim on the
// shipped scenes: a journey through the galaxy map, a riot from short stocks
// through fed colonists, landings and a fight to a calm, a colony neglected.
#include "runner/soak_play.h"

#include <gtest/gtest.h>

#include "game_classes.h"
#include "platform/world.h"
#include "ship/space_ship_manager.h"
#include "state/colony_state.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

// Loads a shipped scene into a fresh World, begins one goal on a SoakPlay, sets the shared colony
// state by hand and checks the weight the play then gives to named buttons. The play looks at the
// world before each weighing, so a change to the colony or an opened map counts from the next
// lean. A weight of 40 marks what the goal wants now, 1 leaves the button to chance and 0 holds it
// back. Presses and heard events are reported to the play by the test, which is how it learns of a
// chosen star or body and of a goal's end.
constexpr float kWanted = 40.0f;

class SoakPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The colony state lives outside the World, so it is reset before the world is built and again
    // after the world is gone; otherwise one test's riot or stocks would carry into the next.
    resetColonyToNewGame();
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = freshTestDirectory();
    desc.seed = 4;
    world_ = std::make_unique<World>(desc);
  }
  void TearDown() override {
    world_.reset();
    resetColonyToNewGame();
  }
  void load(const char* scene) {
    world_->loadSceneNow(scene);
    play_.sceneChanged();
  }
  // Looks before it weighs, so the result reflects the state of this moment. A missing button
  // fails the test but returns -1 instead of dereferencing null, so the remaining checks still
  // run.
  float lean(const char* button) {
    play_.look(*world_);
    const GameObject* b = world_->findByName(button);
    EXPECT_TRUE(b && b->button) << button;
    return b ? play_.lean(*b).weight : -1.0f;
  }
  // Reports a press to the play, after a look so that it judges the current scene. The button must
  // exist. Tests that need a ship operation itself use ship().
  void press(const char* button) {
    play_.look(*world_);
    play_.pressed(*world_->findByName(button));
  }
  void ship(const char* operation) { ASSERT_TRUE(world_->call(*world_->findBehaviour<SpaceShipManager>(), operation)); }

  std::unique_ptr<World> world_;
  SoakPlay play_;
};

TEST_F(SoakPlayTest, AJourneyOpensTheGalaxyMapChoosesItsStarAndTravels) {
  load("GenerationShip");
  // With 2 as the second argument the journey's aim is Alnilam, so Mintaka's star must weigh less
  // than chance.
  play_.begin(SoakGoal::Journey, 2);
  EXPECT_EQ(lean("GalaxyMapButton"), kWanted);
  ship("GalaxyMap");
  EXPECT_EQ(lean("CloseGalaxyMapButton"), 0.0f) << "the map stays open";
  EXPECT_EQ(lean("AlnilamStarButton"), kWanted);
  EXPECT_LT(lean("MintakaStarButton"), 1.0f);
  EXPECT_EQ(lean("TravelButton"), 0.0f) << "no star chosen yet";
  press("AlnilamStarButton");
  EXPECT_EQ(lean("TravelButton"), kWanted);
  play_.heard("Star");
  EXPECT_TRUE(play_.reached());
  EXPECT_EQ(lean("TravelButton"), 1.0f) << "once there, chance alone";
}

TEST_F(SoakPlayTest, ARiotFeedsTheColonyThenStarvesItUntilItRises) {
  load("GenerationShip");
  play_.begin(SoakGoal::Riot, 0);
  EXPECT_EQ(lean("UsarConsumivelButton"), kWanted);
  EXPECT_EQ(lean("ObterEnergiaButton"), 0.0f);
  EXPECT_EQ(lean("LandButton"), 0.0f);
  // ObterConsumivel costs 10 energy a press, so once the colony is well fed it serves to run the
  // energy store down.
  colony().ship.resourcesQuant[Populacao] = 95.0f;
  EXPECT_EQ(lean("UsarConsumivelButton"), 0.0f);
  EXPECT_EQ(lean("ObterConsumivelButton"), kWanted) << "energy spent below a quarter";
}

TEST_F(SoakPlayTest, ARiotingColonyIsFedBeforeItLandsWhereHostilesCome) {
  load("GenerationShip");
  play_.begin(SoakGoal::Riot, 0);
  ShipState& s = colony().ship;
  s.populationIsInConflict = true;
  // At 30 the play feeds and leaves both maps to chance; at 60 it stops feeding and wants the
  // system map. The change lies somewhere between the two, and the test does not pin where.
  s.resourcesQuant[Populacao] = 30.0f;
  EXPECT_EQ(lean("UsarConsumivelButton"), kWanted);
  EXPECT_EQ(lean("SystemMapButton"), 1.0f);
  EXPECT_EQ(lean("GalaxyMapButton"), 1.0f);
  s.resourcesQuant[Populacao] = 60.0f;
  EXPECT_EQ(lean("UsarConsumivelButton"), 0.0f);
  EXPECT_EQ(lean("SystemMapButton"), kWanted);
  ship("SystemMap");
  EXPECT_EQ(lean("CloseSystemMapButton"), 0.0f);
  EXPECT_EQ(lean("RigelBody2Button"), kWanted / 2) << "not tried yet";
  EXPECT_EQ(lean("LandButton"), 0.0f) << "no body chosen yet";
  press("RigelBody2Button");
  EXPECT_EQ(lean("LandButton"), kWanted);
}

// What each landing found guides the next choice of body, by the system it was in.
TEST_F(SoakPlayTest, ALandingRemembersWhetherHostilesCameToItsBody) {
  play_.begin(SoakGoal::Riot, 0);
  colony().ship.bodySelection = 1;
  load("Rigel");  // Rigel I: no nest, no hostile
  // Called only for the look inside it, which lets the play see who is on this surface; the weight
  // is not used.
  lean("ReturnButton");
  load("Alnilam");  // a leg that lands at once: the ship is still at Rigel
  // This finding belongs to Alnilam. Filed under the ship's own system, it could overwrite what
  // was just learned of Rigel's first body.
  lean("ReturnButton");
  load("GenerationShip");
  colony().ship.populationIsInConflict = true;
  colony().ship.resourcesQuant[Populacao] = 60.0f;
  ship("SystemMap");
  EXPECT_EQ(lean("RigelBody1Button"), 0.5f) << "known to have no hostiles";
  EXPECT_EQ(lean("RigelBody2Button"), kWanted / 2) << "not tried yet";
}

TEST_F(SoakPlayTest, ARiotFightsOnTheSurfaceAndGoesBackWhenTheSuitRunsLow) {
  ShipState& s = colony().ship;
  s.populationIsInConflict = true;
  s.bodySelection = 2;  // Rigel II: a hostile at (12, -8), a nest at (22, 8)
  load("Rigel");
  play_.begin(SoakGoal::Riot, 0);
  EXPECT_EQ(lean("ReturnButton"), 0.0f);
  EXPECT_EQ(lean("ButtonRight"), kWanted) << "toward the hostile";
  EXPECT_EQ(lean("ButtonDown"), kWanted);
  EXPECT_LT(lean("ButtonLeft"), 1.0f);
  EXPECT_LT(lean("FireButton"), 1.0f) << "out of reach";
  // From (4, -2) the hostile at (12, -8) is 8 across and 6 down, so 10 units away, which is within
  // firing reach.
  world_->findByName("Astronaut")->localPosition = {4, -2, 0};
  EXPECT_EQ(lean("FireButton"), kWanted);
  colony().player.health = 3.0f;
  EXPECT_EQ(lean("ReturnButton"), kWanted);
  EXPECT_EQ(lean("FireButton"), kWanted) << "a near hostile hides the return button";
}

TEST_F(SoakPlayTest, TwentyKillsPutTheStocksInOrderWithoutLandingAgain) {
  load("GenerationShip");
  play_.begin(SoakGoal::Riot, 0);
  colony().ship.populationIsInConflict = true;
  // Twenty kills are enough to calm the colony, so the goal turns from landing to stocks even
  // though the conflict flag is still set.
  colony().npc.inimigosMortos = 20;
  EXPECT_EQ(lean("ObterCarbonoButton"), kWanted) << "the empty hold";
  EXPECT_EQ(lean("UsarConsumivelButton"), 0.0f);
  EXPECT_EQ(lean("SystemMapButton"), 1.0f);
  EXPECT_EQ(lean("LandButton"), 0.0f);
  colony().ship.resourcesQuant[Energia] = 10.0f;
  EXPECT_EQ(lean("ObterEnergiaButton"), kWanted);
  play_.heard("ResetarCena");
  EXPECT_TRUE(play_.reached());
}

TEST_F(SoakPlayTest, NeglectSpendsTheEnergyIntoTheHoldAndFeedsNobody) {
  load("GenerationShip");
  play_.begin(SoakGoal::Neglect, 0);
  // Each ObterCarbono press turns 5 energy into cargo, so it drains the store without making any
  // food.
  EXPECT_EQ(lean("ObterCarbonoButton"), kWanted);
  for (const char* button : {"ObterEnergiaButton", "ObterConsumivelButton", "UsarConsumivelButton", "LandButton"})
    EXPECT_EQ(lean(button), 0.0f) << button;
  play_.heard("TodosMorrem");
  EXPECT_TRUE(play_.reached());
}

}  // namespace
}  // namespace gs::test
