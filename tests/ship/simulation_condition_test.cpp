// simulation_condition_test.cpp: the frame step's sickness, recovery,
// unrest, conflict, clearing of the unrest, colony loss and language-hint timer.
#include <algorithm>

#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipCondition = ShipSceneTest;

// Every resource within its bounds: no dissatisfaction point from the judgement.
void settle(ShipState& s) {
  s.rawResources[Carbono] = 50.0f;
  s.resourcesQuant[Carga] = 50.0f;
}

// Which of three condition objects are shown, as a string of 0 and 1.
std::string shownFlags(const ShipSceneTest& t, const std::vector<ObjectRef>& list) {
  std::string out;
  for (ObjectRef r : list) out += t.shown(r) ? '1' : '0';
  return out;
}

TEST_F(ShipCondition, SicknessWastesTheColonyUnlessInConflict) {
  struct Case {
    bool conflict;
    float dPopulation;  // per second, growth included
    const char* interior;
    const char* condition;
  };
  const Case cases[] = {{false, 0.01f - 0.02f, "010", "010"}, {true, 0.01f - 0.02f, "001", "001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conflict);
    resetColonyToNewGame();
    loadShip();
    settle(s());
    s().populationIsHealthy = false;
    s().populationIsInConflict = c.conflict;
    s().resourcesQuant[Consumivel] = 50.0f;  // short of the recovery threshold
    step();
    // Sickness and conflict waste at the same rate; only one of them acts.
    EXPECT_NEAR(s().resourcesQuant[Populacao], 75.0f + c.dPopulation * kDt, 1e-5f);
    EXPECT_NEAR(s().resourcesQuant[Consumivel], 50.0f - 0.02f * kDt, 1e-5f);
    EXPECT_EQ(s().pontosDeInsatifacao[4], c.conflict ? 0 : 1);
    EXPECT_EQ(shownFlags(*this, ship().PopulationSpawner), "000");
    EXPECT_EQ(shownFlags(*this, ship().interiorStatus), c.interior);
    EXPECT_EQ(shownFlags(*this, ship().PopulacaoSttsStts), c.condition);
  }
}

TEST_F(ShipCondition, EnergyShortageInConflictSparesThePopulation) {
  loadShip();
  settle(s());
  s().populationIsInConflict = true;
  s().resourcesQuant[Energia] = 20.0f;
  step();
  EXPECT_NEAR(s().resourcesQuant[Consumivel], 60.0f - kDt - 0.02f * kDt, 1e-5f);
  EXPECT_NEAR(s().resourcesQuant[Populacao], 75.0f + 0.01f * kDt - 0.02f * kDt, 1e-5f);
}

TEST_F(ShipCondition, RecoveryAfterTheDrawnTimeOfGoodSupplySavesAndReloads) {
  loadShip();
  settle(s());
  s().populationIsHealthy = false;
  s().valorRandomico = 1.0f;
  s().resourcesQuant[Consumivel] = 95.0f;  // capacity minus 10 or more
  const ObjectId controller = ship().self().id();
  run(0.5f);
  // A shortage pauses the count without resetting it.
  s().resourcesQuant[Consumivel] = 89.9f;
  run(0.5f);
  EXPECT_LT(s().resourcesQuant[Consumivel], 90.0f);
  EXPECT_NEAR(s().counterOne, 0.5f, 1e-4f);
  EXPECT_FALSE(s().populationIsHealthy);
  s().resourcesQuant[Consumivel] = 95.0f;
  for (int i = 0; i < 40 && s().populationIsHealthy == false; ++i) step();
  ASSERT_TRUE(s().populationIsHealthy);
  EXPECT_EQ(s().counterOne, 0.0f);
  ASSERT_TRUE(savedFile());
  EXPECT_TRUE(savedFile()->populationIsHealthySave);
  EXPECT_EQ(savedFile()->counterOneSave, 0.0f);
  EXPECT_NE(ship().self().id(), controller);  // the ship scene was loaded again
  EXPECT_EQ(world_->currentScene(), "GenerationShip");
}

TEST_F(ShipCondition, LoadingScreenShowsBeforeARecoveryReload) {
  loadShip();
  settle(s());
  s().populationIsHealthy = false;
  s().valorRandomico = 0.0f;
  s().resourcesQuant[Consumivel] = 95.0f;
  // Run the frame step alone, so the reload has not happened yet.
  ship().onFrame();
  EXPECT_TRUE(shown(ship().objects[16]));
  EXPECT_TRUE(world_->sceneLoadPending());
}

// Three points: cargo low, energy low and the sickness point kept after recovery.
void unrest(ShipState& s) {
  s.resourcesQuant[Energia] = 20.0f;
  s.resourcesQuant[Consumivel] = 95.0f;
  s.pontosDeInsatifacao[4] = 1;
}

TEST_F(ShipCondition, FifteenSecondsOfUnrestStartAConflictSavedAfterTheReloadRequest) {
  loadShip();
  unrest(s());
  run(14.9f);
  EXPECT_FALSE(s().populationIsInConflict);
  EXPECT_NEAR(s().counter, 14.9f, 0.02f);
  EXPECT_FALSE(savedFile());
  for (int i = 0; i < 20 && !s().populationIsInConflict; ++i) step();
  ASSERT_TRUE(s().populationIsInConflict);
  EXPECT_EQ(s().counter, 20.0f);
  ASSERT_TRUE(savedFile());
  EXPECT_TRUE(savedFile()->populationIsInConflictSave);
  EXPECT_EQ(savedFile()->counterSave, 20.0f);
}

TEST_F(ShipCondition, ALongFrameThatSkipsFifteenSkipsTheOutbreak) {
  loadShip();
  unrest(s());
  s().counter = 14.5f;
  world_->step(1.6f);
  EXPECT_NEAR(s().counter, 16.1f, 1e-5f);
  unrest(s());
  run(3.0f);
  EXPECT_FALSE(s().populationIsInConflict);
  EXPECT_GT(s().counter, 19.0f);
  EXPECT_FALSE(savedFile());
}

TEST_F(ShipCondition, NoUnrestWhileSick) {
  loadShip();
  unrest(s());
  s().populationIsHealthy = false;
  s().resourcesQuant[Consumivel] = 50.0f;
  run(16.0f);
  EXPECT_EQ(s().counter, 0.0f);
  EXPECT_FALSE(s().populationIsInConflict);
}

TEST_F(ShipCondition, TwentyKillsWithEverythingInOrderClearTheUnrestTwoSecondsLater) {
  loadShip();
  settle(s());
  s().populationIsInConflict = true;
  s().counter = 20.0f;
  s().pontosDeInsatifacao[4] = 1;
  colony().npc.inimigosMortos = 20;
  colony().spawner.maximo = 7;
  step();
  const ObjectId controller = ship().self().id();
  // Even when the kill count drops meanwhile, the scheduled clearing runs.
  colony().npc.inimigosMortos = 3;
  run(1.95f);
  EXPECT_TRUE(s().populationIsInConflict);
  EXPECT_FALSE(savedFile());
  run(0.1f);
  EXPECT_FALSE(s().populationIsInConflict);
  EXPECT_EQ(s().counter, 0.0f);
  EXPECT_EQ(s().pontosDeInsatifacao[4], 0);
  EXPECT_EQ(colony().npc.inimigosMortos, 0);
  EXPECT_EQ(colony().spawner.maximo, 0);
  ASSERT_TRUE(savedFile());
  EXPECT_FALSE(savedFile()->populationIsInConflictSave);
  EXPECT_EQ(savedFile()->inimigosMortosSave, 0);
  EXPECT_EQ(savedFile()->pontosDeInsatifacaoSave[4], 0);
  EXPECT_NE(ship().self().id(), controller);
}

TEST_F(ShipCondition, KillsDoNotClearWhileAResourceIsShort) {
  loadShip();  // the new game's empty hold is low cargo
  colony().npc.inimigosMortos = 25;
  run(3.0f);
  EXPECT_EQ(colony().npc.inimigosMortos, 25);
  EXPECT_EQ(world_->pendingInvokes(), 0u);
}

TEST_F(ShipCondition, ColonyLossResetsThreeSecondsAfterTheFirstEmptyFrame) {
  loadShip();
  settle(s());
  s().resourcesQuant[Populacao] = 0.5f;
  s().language = "Portuguese";
  s().localInt = 0;
  s().bodySelection = 2;
  s().HowMuchRawResourcesCarbono[0] = 99;
  s().indexDoSistema = 3;
  s().nomeDoSistema = "Alnitak";
  colony().player.maxHealth = 14.1f;
  step();
  EXPECT_FALSE(shown(ship().objects[1]));
  EXPECT_TRUE(shown(ship().objects[23]));
  EXPECT_EQ(s().resourcesQuant[Populacao], 0.0f);
  const ObjectId controller = ship().self().id();
  run(2.95f);
  EXPECT_EQ(ship().self().id(), controller);
  EXPECT_EQ(s().resourcesQuant[Populacao], 0.0f);  // forced to 0 in every frame
  run(0.1f);
  EXPECT_NE(ship().self().id(), controller);
  ASSERT_TRUE(savedFile());
  const PlayerData saved = *savedFile();
  EXPECT_EQ(saved.resourcesQuantSave, (std::vector<float>{0, 70, 60, 75}));
  // Science dearer for the suit's heat, cold and radiation protection; every other price as in a new game.
  const ShipState newGame;
  std::vector<int> science = newGame.HowMuchDadosCientificos;
  const int lostColonyScience[] = {5, 200, 200, 300, 500, 550};
  std::copy(std::begin(lostColonyScience), std::end(lostColonyScience), science.begin());
  EXPECT_EQ(saved.HowMuchDadosCientificosSave, science);
  EXPECT_EQ(saved.HowMuchRawResourcesCarbonoSave, newGame.HowMuchRawResourcesCarbono);
  EXPECT_EQ(saved.indexDoSistemaSave, 0);
  EXPECT_EQ(saved.nomeDoSistemaSave, "Rigel");
  EXPECT_EQ(saved.maxHealthSave, 10.1f);
  EXPECT_EQ(saved.linguagemSave, "Portuguese");
  EXPECT_EQ(saved.localeSave, 0);
  EXPECT_EQ(s().bodySelection, 2);  // kept, though never saved
  // The reloaded ship refills health from the reset ceiling.
  EXPECT_EQ(colony().player.health, 10.1f);
}

TEST_F(ShipCondition, LanguageHintHidesOnceItsTimerRunsOut) {
  loadShip();
  settle(s());
  const ObjectRef hint = ship().objects[25];
  ASSERT_TRUE(shown(hint));
  run(9.9f);
  EXPECT_TRUE(shown(hint));
  run(0.2f);
  EXPECT_FALSE(shown(hint));
  EXPECT_EQ(ship().timerBotao, -1.0f);
  // The exterior view shows it again, and the next frame hides it.
  press("VisaoExterior");
  EXPECT_TRUE(shown(hint));
  step();
  EXPECT_FALSE(shown(hint));
  // The language toggle restarts the timer without showing it.
  press("Locale");
  EXPECT_EQ(ship().timerBotao, 10.0f);
  EXPECT_FALSE(shown(hint));
}

}  // namespace
}  // namespace gs::test
