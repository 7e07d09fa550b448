// next_goal_test.cpp: the next-goal line names, in a table of states, the
// riot or the sickness first, else the cheapest upgrade the stocks pay, else
// a journey to a star not reached yet, else what the cheapest upgrade lacks
// and the body of the system whose deposits hold it; and the line on the ship
// follows the guide, the views and the setting.
#include <functional>

#include "ship/body_contents.h"
#include "ship/next_goal.h"
#include "ship_test_support.h"

namespace gs {

// A goal as its pattern and slots, for the failures' sake.
void PrintTo(const Message& m, std::ostream* os) {
  *os << m.pattern();
  // The first slot opens the bracket, later ones follow a comma and the last closes it, so a goal
  // without slots prints as its bare pattern. A slot with empty text prints its number: whole(90)
  // shows as 90.
  for (std::size_t i = 0; i < m.size(); ++i)
    *os << (i ? ", " : " (") << (m.arg(i).text.empty() ? std::to_string(m.arg(i).value) : std::string(m.arg(i).text))
        << (i + 1 == m.size() ? ")" : "");
}

}  // namespace gs

namespace gs::test {
namespace {

using NextGoalTest = ShipSceneTest;

TEST_F(NextGoalTest, ATableOfStates) {
  useShippedScenes();
  const std::vector<BodyContents> rigel = bodyContentsOf(*world_, "Rigel");
  ASSERT_EQ(rigel.size(), 3u);
  // A changed copy, because the other rows still need Rigel's real deposits; with uranium cleared
  // from each body, only the row that uses it finds no body to name.
  std::vector<BodyContents> noUranium = rigel;
  for (BodyContents& b : noUranium) b.holds[Uranio] = false;
  // With Rigel already reached, the travel row has to skip it and name Mintaka.
  VoyageRecord atRigel;
  atRigel.stars = {"Rigel"};
  const std::string_view cargo = "ship.upgrade.AumentarCapacidadeCarga", energyCapacity = "ship.upgrade.AumentarCapacidadeEnergia";
  struct Case {
    const char* name;
    std::function<void(ColonyState&)> set;
    // Points at one of the two vectors above, which outlive the table.
    const std::vector<BodyContents>* bodies;
    Message goal;
  };
  // Each row changes only the fields it is about and leaves the rest as in a new colony. Cargo
  // capacity costs 20 carbon, 25 metal and 35 energy here, and the goal names the first part still
  // short. A shortage is rounded up, so 24.5 metal of 25 asks for 1 more.
  const Case cases[] = {
      {"a new colony: the cheapest upgrade's first short part, made aboard or found on Rigel I", [](ColonyState&) {},
       &rigel, Message("goal.gatherOrExtract").key(cargo).whole(20).key("surface.collect.carbon").key("body.Rigel.1")},
      {"carbon paid: metal, on Rigel I", [](ColonyState& c) { c.ship.rawResources[Carbono] = 20; }, &rigel,
       Message("goal.gather").key(cargo).whole(25).key("surface.collect.metal").key("body.Rigel.1")},
      {"a fraction short counts whole", [](ColonyState& c) { c.ship.rawResources = {20, 0, 0, 24.5f, 0, 0, 0}; },
       &rigel, Message("goal.gather").key(cargo).whole(1).key("surface.collect.metal").key("body.Rigel.1")},
      {"energy short: made aboard",
       [](ColonyState& c) {
         // Carbon and metal are both paid in full, which leaves energy as the only part short.
         c.ship.rawResources = {20, 0, 0, 25, 0, 0, 0};
         // The price is 35 energy, so a stock of 10 leaves the 25 that the goal asks for.
         c.ship.resourcesQuant[Energia] = 10;
       },
       &rigel, Message("goal.make").key(cargo).whole(25).key("ship.resource.energia")},
      {"every part paid: buy it", [](ColonyState& c) { c.ship.rawResources = {20, 0, 0, 25, 0, 0, 0}; }, &rigel,
       Message("goal.buy").key(cargo)},
      {"the cheapest of two payable",
       [](ColonyState& c) { c.ship.rawResources = {100, 100, 100, 100, 100, 100, 100}; }, &rigel,
       Message("goal.buy").key(cargo)},
      {"cargo dearer: energy capacity's helium-3, on Rigel II",
       [](ColonyState& c) {
         // Carbon at 500 for all six upgrades stops cargo capacity from being the cheapest, and
         // energy capacity takes its place.
         c.ship.HowMuchRawResourcesCarbono = std::vector<int>(6, 500);
         // Uranium is short here too, but helium-3 is named first: 8 held of 20 leaves 12.
         c.ship.rawResources = {0, 0, 30, 0, 8, 0, 0};
       },
       &rigel, Message("goal.gather").key(energyCapacity).whole(12).key("surface.collect.helium3").key("body.Rigel.2")},
      {"no body of the system holds it",
       [](ColonyState& c) {
         c.ship.HowMuchRawResourcesCarbono = std::vector<int>(6, 500);
         // The helium-3 is now paid at 20, so the goal moves on to the uranium, which no body in
         // this row's list holds.
         c.ship.rawResources = {0, 0, 30, 0, 20, 0, 0};
       },
       &noUranium, Message("goal.elsewhere").key(energyCapacity).whole(35).key("surface.collect.uranium")},
      {"no upgrade payable, a journey is: the first star not reached",
       [](ColonyState& c) {
         // The capacities rise as well, so that stocks of 500 fit within them. The hold stays as
         // in a new colony, still lacking cargo capacity's 20 carbon, so the journey is the only
         // thing payable.
         c.ship.maxResourcesQuant = {1000, 1000, 1000, 1000};
         c.ship.resourcesQuant = {500, 500, 500, 500};
       },
       &rigel, Message("goal.travel").text("Mintaka")},
      {"sick: the recovery first",
       [](ColonyState& c) {
         c.ship.populationIsHealthy = false;
         // These stocks would pay for cargo capacity, as in the row that buys it, which shows that
         // sickness outranks a payable upgrade. The 90 is the consumables level at which recovery
         // counts, 10 below the capacity of 100.
         c.ship.rawResources = {20, 0, 0, 25, 0, 0, 0};
       },
       &rigel, Message("goal.sick").whole(90)},
      {"a riot: the hostiles left",
       [](ColonyState& c) {
         c.ship.populationIsInConflict = true;
         // The unrest needs 20 defeated, so 7 leaves 13.
         c.npc.inimigosMortos = 7;
       },
       &rigel, Message("goal.riot").whole(13)},
      {"a riot with its hostiles defeated: the stocks",
       [](ColonyState& c) {
         c.ship.populationIsInConflict = true;
         // The count is reached, but a new colony's empty hold is a shortage that keeps the unrest
         // from clearing, so the goal turns to the stocks.
         c.npc.inimigosMortos = 20;
       },
       &rigel, Message("goal.riotStocks")},
  };
  for (const Case& c : cases) {
    // The colony is shared state, so without this a row would inherit the edits of the rows before
    // it.
    resetColonyToNewGame();
    c.set(colony());
    EXPECT_EQ(nextGoal(colony(), *c.bodies, atRigel), c.goal) << c.name;
  }
  // The sentence itself, as the player reads it.
  resetColonyToNewGame();
  // Index 6 is the helium-3 row; a row inserted before it shifts the index and breaks the sentence
  // expected below.
  cases[6].set(colony());
  std::string text;
  renderMessage(*world_, nextGoal(colony(), rigel, atRigel), text);
  EXPECT_EQ(text, "Energy capacity: 12 more Helium-3, on Rigel II");
}

TEST_F(NextGoalTest, TheLineWaitsForTheGuideFollowsTheViewsAndTheSetting) {
  useShippedScenes();
  loadShip();
  step();
  EXPECT_FALSE(shownByName("GoalExterior")) << "the guide speaks first";
  // The guide is looked up by its class name and must be in the scene, as both lookups are
  // dereferenced unchecked.
  world_->call(*world_->findBehaviour(*world_->classes().find("FirstMinuteGuide")), "Skip");
  step();
  EXPECT_TRUE(shownByName("GoalExterior"));
  EXPECT_EQ(textOf("GoalExteriorText"), "Cargo capacity: 20 more Carbon, on Rigel I or extracted inside");
  // Covers the whole carbon price, so the line moves on to the next short part, metal.
  s().rawResources[Carbono] = 20;
  step();
  EXPECT_EQ(textOf("GoalExteriorText"), "Cargo capacity: 25 more Metal, on Rigel I") << "it changes with the state";
  press("VisaoInterior");
  step();
  EXPECT_FALSE(shownByName("GoalExterior"));
  EXPECT_TRUE(shownByName("GoalInterior"));
  press("Upgrades");
  step();
  EXPECT_FALSE(shownByName("GoalInterior")) << "a panel over the screen hides it";
  // Closes the panel again, so that the last check can only be met by the setting and not by the
  // panel.
  press("Upgrades");
  // Takes the whole record and changes one field, so the other settings go back as they were.
  Settings settings = world_->session().settings();
  settings.goalLine = false;
  world_->session().changeSettings(settings);
  step();
  EXPECT_FALSE(shownByName("GoalInterior")) << "the settings hide it";
}

}  // namespace
}  // namespace gs::test
