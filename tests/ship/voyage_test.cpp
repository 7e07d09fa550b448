// voyage_test.cpp: the voyage as a player makes it. A runner script reaches
// every star, lands, gathers, dies once and riots once, and the end card that
// the last new star opens counts exactly that, whatever the seed; Continue
// keeps the count full, New voyage asks before it starts a new colony; a lost
// colony shows its record on the next ship; the logbook outlives the program
// and a damaged one starts afresh without touching the save.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_classes.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "ship/guide_memory.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60.0f;

class VoyageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetColonyToNewGame();
    resetGuide();
    dir = freshTestDirectory();
  }
  void TearDown() override {
    runner.reset();
    world.reset();
    resetColonyToNewGame();
    resetGuide();
  }
  // The game as a program starts it: a world on the data directory, the ship loaded.
  void startGame(std::uint64_t seed = 1) {
    runner.reset();
    world.reset();
    resetColonyToNewGame();
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = dir;
    desc.seed = seed;
    world = std::make_unique<World>(desc);
    runner = std::make_unique<Runner>(*world, kDt, out);
    play({"scene GenerationShip", "press FirstMinuteGuide.Skip", "frames 1"});
  }
  void play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) runner->execute(line);
  }
  bool shown(const std::string& name) const {
    const GameObject* o = world->findByName(name);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& name) const { return std::string(world->labelText(*world->findByName(name))); }
  const VoyageRecord& voyage() const { return world->session().logbook().voyage; }

  // Pays the journey to star `k` with stocks enough for any (and capacities that hold them): stocks
  // only ever raised, so that no colonist seems lost.
  static std::vector<std::string> journeyTo(int k) {
    return {"set SpaceShipManager.maxResourcesQuant [1000, 1000, 1000, 1000]",
            "set SpaceShipManager.resourcesQuant [500, 500, 500, 500]", "press GalaxyMap",
            "press SelecionarEstrela " + std::to_string(k), "press GoToStarSystem", "run 6.5"};
  }

  std::string dir;
  std::ostringstream out;
  std::unique_ptr<World> world;
  std::unique_ptr<Runner> runner;
};

TEST_F(VoyageTest, EveryStarReachedOpensTheEndCardWithWhatTheScriptDid) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    dir = freshTestDirectory();
    startGame(seed);
    EXPECT_EQ(text("VoyageStarsCount"), "1/4");
    // A landing that gathers three times, a second that dies, with no chance of sickness.
    play({"set BodyNeedResource.doencaMenosMenos 1000", "press SystemMap", "press SelecionarCorpoCeleste 1",
          "press GoToPlanet", "run 2.5", "set CollectResources.valorColetavel 5", "press Player.ColetarCarbono",
          "press Player.ColetarCarbono", "press Player.ColetarCarbono"});
    const float gathered = colony().ship.rawResources[Carbono];
    play({"press Player.ReturnToGenerationShip", "run 2.5"});
    play(journeyTo(1));
    EXPECT_EQ(text("VoyageStarsCount"), "2/4");
    play({"press SystemMap", "press SelecionarCorpoCeleste 1", "press GoToPlanet", "run 2.5", "set Player.health 0",
          "run 2.5"});
    ASSERT_EQ(world->currentScene(), "GenerationShip");
    // Three stores over their capacity with 14.5 s of unrest: a riot; then calmed, every store in order
    // (the empty hold too, of no room at all).
    play({"set SpaceShipManager.resourcesQuant [500, 500, 500, 500]",
          "set SpaceShipManager.maxResourcesQuant [100, 1000, 100, 400]", "set SpaceShipManager.counter 14.5", "run 1",
          "set NPC.inimigosMortos 20", "set SpaceShipManager.maxResourcesQuant [0, 1000, 1000, 1000]", "run 3"});
    ASSERT_FALSE(colony().ship.populationIsInConflict);
    play(journeyTo(2));
    EXPECT_FALSE(shown("VoyageEndCard"));
    play(journeyTo(3));
    play({"frames 2"});

    ASSERT_TRUE(shown("VoyageEndCard"));
    EXPECT_TRUE(world->session().paused()) << "game time stops while the card is open";
    EXPECT_EQ(text("VoyageTitle"), "Voyage complete: every star reached");
    EXPECT_EQ(text("VoyageRecordStars"), "Stars reached 4/4: Rigel, Mintaka, Alnilam, Alnitak");
    EXPECT_EQ(text("VoyageRecordLandings"), "Landings: 2");
    EXPECT_EQ(text("VoyageRecordMaterials"),
              "Materials gathered: " + std::to_string(static_cast<int>(gathered)) + ", science data 0");
    EXPECT_EQ(text("VoyageRecordRiots"), "Riots: 1, " + std::to_string(static_cast<int>(voyage().riotSeconds)) + " s in all");
    EXPECT_NEAR(voyage().riotSeconds, 0.5 + 2.0, 0.1);  // from the outbreak to the unrest cleared, 2 s after the calm
    EXPECT_EQ(text("VoyageRecordDeaths"), "Astronaut deaths: 1");
    // The death's colonist and the riot's few hundredths.
    EXPECT_EQ(text("VoyageRecordColonists"), "Colonists lost: 1");
    // Every frame the script ran, in every scene.
    const double played = 2.5 + 2.5 + 6.5 + 2.5 + 2.5 + 1 + 3 + 6.5 + 6.5 + 3 * kDt;
    EXPECT_NEAR(voyage().seconds, played, 0.2);
  }
}

TEST_F(VoyageTest, ContinueKeepsTheCountFullAndNewVoyageAsksFirst) {
  startGame();
  play(journeyTo(1));
  play(journeyTo(2));
  play(journeyTo(3));
  play({"frames 1"});
  ASSERT_TRUE(shown("VoyageEndCard"));
  play({"press VoyageCard.Continue", "frames 2"});
  EXPECT_FALSE(shown("VoyageEndCard"));
  EXPECT_FALSE(world->session().paused());
  EXPECT_EQ(text("VoyageStarsCount"), "4/4");
  play({"save", "scene GenerationShip", "frames 2"});
  EXPECT_FALSE(shown("VoyageEndCard")) << "the card comes once";

  // A finished voyage's card again, for its New voyage: asked first, and No changes nothing.
  world->session().logbook().voyage.ended = false;
  play({"frames 1", "press VoyageCard.NewVoyage", "frames 1"});
  ASSERT_TRUE(shown("NewVoyageCard"));
  play({"press VoyageCard.CancelNewVoyage", "frames 1"});
  EXPECT_FALSE(shown("NewVoyageCard"));
  EXPECT_TRUE(shown("VoyageEndCard"));
  EXPECT_EQ(colony().ship.indexDoSistema, 3);
  // Yes: a new colony as a colony loss starts one (science dearer), saved, and a logbook from its first star.
  play({"press VoyageCard.NewVoyage", "press VoyageCard.ConfirmNewVoyage", "frames 2"});
  EXPECT_EQ(colony().ship.indexDoSistema, 0);
  EXPECT_EQ(colony().ship.HowMuchDadosCientificos, (std::vector<int>{5, 200, 200, 300, 500, 550}));
  EXPECT_FALSE(shown("VoyageEndCard"));
  EXPECT_EQ(text("VoyageStarsCount"), "1/4");
  EXPECT_EQ(voyage().stars, std::vector<std::string>{"Rigel"});
  play({"load"});
  EXPECT_EQ(colony().ship.indexDoSistema, 0) << "the new colony is saved";
}

TEST_F(VoyageTest, ALostColonyShowsItsRecordBeforeTheNewColonyPlays) {
  startGame();
  play(journeyTo(2));
  play({"set SpaceShipManager.resourcesQuant [0, 70, 60, 0.5]", "run 3.5", "frames 2"});
  ASSERT_TRUE(shown("VoyageEndCard"));
  EXPECT_EQ(text("VoyageTitle"), "The colony was lost");
  EXPECT_EQ(text("VoyageRecordStars"), "Stars reached 2/4: Rigel, Alnilam");
  EXPECT_TRUE(shown("BeginColonyButton"));
  EXPECT_FALSE(shown("NewVoyageButton"));
  EXPECT_EQ(colony().ship.indexDoSistema, 0) << "the new colony has started underneath";
  play({"press VoyageCard.BeginColony", "frames 1"});
  EXPECT_FALSE(shown("VoyageEndCard"));
  EXPECT_FALSE(world->session().logbook().lostColony);
  EXPECT_EQ(voyage().stars, std::vector<std::string>{"Rigel"});
}

TEST_F(VoyageTest, TheLogbookOutlivesTheProgram) {
  startGame();
  play(journeyTo(2));
  play({"run 1", "save"});
  const VoyageRecord before = voyage();
  startGame();  // the next start of the program, on the same data directory
  EXPECT_EQ(voyage().stars, before.stars);
  EXPECT_NEAR(voyage().seconds, before.seconds + kDt, 1e-3);  // stored with the save, and a frame since
  EXPECT_EQ(text("VoyageStarsCount"), "2/4");
}

TEST_F(VoyageTest, ADamagedLogbookStartsEmptyAndTheSaveIsUntouched) {
  startGame();
  play(journeyTo(2));
  const std::string save = readFile(dir + "/playerInfo.dat");
  runner.reset();
  world.reset();
  std::ofstream(dir + "/logbook.json") << "{\"voyage\": {\"stars\": 7}}";
  ::testing::internal::CaptureStderr();
  startGame();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("logbook"), std::string::npos) << err;
  EXPECT_EQ(readFile(dir + "/playerInfo.dat"), save) << "the save is read, never written by the logbook's fault";
  EXPECT_EQ(colony().ship.indexDoSistema, 2) << "the colony plays on from its save";
  EXPECT_EQ(voyage().stars, std::vector<std::string>{"Alnilam"});  // the new logbook starts where the ship is
  EXPECT_EQ(readFile(dir + "/logbook.json.damaged"), "{\"voyage\": {\"stars\": 7}}");
  play({"press PauseControl.Pause", "press LogbookCard.Open", "frames 1"});
  EXPECT_TRUE(shown("LogbookAfresh"));
}

}  // namespace
}  // namespace gs::test
