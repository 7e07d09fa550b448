// star_system_scenes_test.cpp: the four shipped star-system scenes are complete and playable.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "surface/creature_kinds.h"
#include "surface/body_need_resource.h"
#include "content/shipped_scenes.h"
#include "system_scenes.h"

namespace gs {
namespace {

using nlohmann::json;
using test::fieldOf;
using test::has;

// Every object description of a scene, templates included, in scene order.
void walk(const std::vector<ObjectDesc>& objects, const std::function<void(const ObjectDesc&)>& fn) {
  for (const ObjectDesc& o : objects) {
    // The parent goes before its children, depth first, so an object's place in the walk is its
    // place in the scene file; the order checks below rest on this.
    fn(o);
    walk(o.children, fn);
  }
}

// The parameter is a star system's name, which serves both as the scene to load and as the suffix
// of the data directory. The fixture holds no world: each test builds its own, so one test can
// land several times with different colony states.
class StarSystemScenes : public ::testing::TestWithParam<std::string> {
 protected:
  // The colony state is global and outlives a world, so it is put back here; the emptied directory
  // keeps a save from an earlier run from being read in its place.
  void SetUp() override {
    resetColonyToNewGame();
    dataDir_ = std::filesystem::path(::testing::TempDir()) / (std::string("systems_") + GetParam());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  // Loads no scene, so that a caller can set up colony() first and then call loadSceneNow. The
  // fixed seed makes runs repeatable.
  std::unique_ptr<World> makeWorld() {
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.scenesDir = systemScenesDir();
    desc.dataDirectory = dataDir_.string();
    desc.seed = 99;
    return std::make_unique<World>(desc);
  }
  std::filesystem::path dataDir_;
};

// Reads the scene's description only; nothing is loaded or stepped, so templates and inactive
// objects are checked like the rest.
TEST_P(StarSystemScenes, HoldEverythingALandingNeeds) {
  auto world = makeWorld();
  const SceneDesc& scene = world->sceneDesc(GetParam());
  std::map<std::string, const ObjectDesc*> byName;
  std::vector<std::string> order;
  // The map keeps pointers into `scene`, and a name used twice keeps its last object. Looking up a
  // missing name with at() throws, which fails the test.
  walk(scene.objects, [&](const ObjectDesc& o) {
    byName[o.name] = &o;
    order.push_back(o.name);
  });
  auto position = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };

  // Two to four bodies, each a root with its own body description, after the astronaut.
  const json bodies = fieldOf(*byName.at("BodySelector"), "SelectBody", "bodies");
  ASSERT_GE(bodies.size(), 2u);
  ASSERT_LE(bodies.size(), 4u);
  int outer = 0;
  for (const json& b : bodies) {
    const ObjectDesc& body = *byName.at(b.get<std::string>());
    // Compares addresses, not names, so a body nested under another object does not pass for a
    // root.
    EXPECT_TRUE(std::any_of(scene.objects.begin(), scene.objects.end(), [&](const ObjectDesc& r) { return &r == &body; }));
    EXPECT_TRUE(has(body, "BodyNeedResource"));
    EXPECT_LT(position("Astronaut"), position(body.name));
    outer += fieldOf(body, "BodyNeedResource", "isOuterSpace").get<bool>() ? 1 : 0;
  }
  // Exactly one of the bodies is open space.
  EXPECT_EQ(outer, 1);
  EXPECT_TRUE(has(*byName.at("Astronaut"), "Player"));
  EXPECT_EQ(byName.at("Astronaut")->tag, "Player");
  EXPECT_TRUE(has(*byName.at("GameManager"), "GameManager"));

  std::set<std::string> collectOps, kinds;
  bool science = false, volcano = false, asteroid = false, enemySpawner = false;
  walk(scene.objects, [&](const ObjectDesc& o) {
    if (has(o, "CollectResources")) {
      EXPECT_GE(fieldOf(o, "CollectResources", "valorEstatico").get<int>(), 2) << o.name;
      EXPECT_GE(fieldOf(o, "CollectResources", "dadoCValorEstatico").get<int>(), 2) << o.name;
      // The field holds the name of a button object; what counts is the operation that button's
      // click calls, so a deposit wired to the wrong button leaves a gap in the set compared
      // below.
      collectOps.insert(byName.at(fieldOf(o, "CollectResources", "botao").get<std::string>())->button->click);
      science = science || fieldOf(o, "CollectResources", "clicked").get<bool>();
    }
    if (has(o, "NPC")) {
      kinds.insert(o.tag);
      EXPECT_NE(fieldOf(o, "NPC", "nomeMorto").get<std::string>(), "Ally") << o.name;
      EXPECT_FALSE(fieldOf(o, "NPC", "firingSpt").is_null()) << o.name;
    }
    // A label with a key needs a text in each shipped language; labels without a key are passed
    // over.
    for (const std::string& language : test::shippedLanguages()) {
      if (o.label && !o.label->key.empty()) {
        EXPECT_NE(world->translations().find(o.label->key, language), nullptr) << o.label->key << " " << language;
      }
    }
    volcano = volcano || has(o, "Vulcao");
    asteroid = asteroid || has(o, "Asteroid");
    if (has(o, "Spawner"))
      enemySpawner = byName.at(fieldOf(o, "Spawner", "spawnThisPrefab").get<std::string>())->tag == "Enemy";
  });
  // Set equality fails on a missing operation as well as on an unexpected one, while several
  // deposits may share one.
  EXPECT_EQ(collectOps, (std::set<std::string>{"ColetarCarbono", "ColetarAgua", "ColetarHidrogenio", "ColetarMetal",
                                               "ColetarHelio3", "ColetarUranio"}));
  EXPECT_TRUE(science);
  // Every kind of creature the game knows (Enemy, Ally and alien), and nothing else.
  std::set<std::string> known;
  for (const CreatureKind& kind : kCreatureKinds) known.emplace(kind.tag);
  EXPECT_EQ(kinds, known);
  EXPECT_TRUE(volcano);
  EXPECT_TRUE(asteroid);
  EXPECT_TRUE(enemySpawner);
}

TEST_P(StarSystemScenes, EachBodyLandsAloneWithItsCostsAndOpenSpace) {
  // Four is the most bodies a system may have. With two bodies, passes 1 and 2 are checked and
  // pass 3 finds no Body3 and ends the loop.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    resetColonyToNewGame();
    std::filesystem::remove_all(dataDir_);  // no save of the last landing
    std::filesystem::create_directories(dataDir_);
    // The choice has to be in place before the scene loads, since the landing's effects are
    // checked straight after the load.
    colony().ship.bodySelection = n;
    // Starts as true so that a landing on a body that is not open space has to clear it.
    colony().player.eVA = true;
    auto world = makeWorld();
    world->loadSceneNow(GetParam());
    const std::string name = "Body" + std::to_string(n);
    GameObject* body = world->findByName(name);
    if (!body) break;  // fewer bodies in this system
    ASSERT_TRUE(body->activeInHierarchy());
    EXPECT_FLOAT_EQ(colony().player.health, colony().player.maxHealth);
    const BodyNeedResource* b = body->behaviour<BodyNeedResource>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(colony().player.eVA, b->isOuterSpace);
    // A new colony's energy is 70 here, so a body whose first cost is 5 would leave 65.
    EXPECT_FLOAT_EQ(colony().ship.resourcesQuant[Energia], 70.0f - static_cast<float>(b->valoresGastos[0]));
    // The bodies not chosen are looked for only after one frame has run.
    world->step(1.0f / 60.0f);
    for (int other = 1; other <= 4; ++other) {
      if (other == n) continue;
      EXPECT_EQ(world->findByName("Body" + std::to_string(other)), nullptr) << other;
    }
    EXPECT_GE(colony().ship.resourcesQuant[Energia], 0.0f);
    EXPECT_EQ(world->findByName("Astronaut")->tag, "Player");
  }
}

// SetUp's new colony is left as it is, with no body selected. Bodies 1 and 2 are enough to look
// for by name, as each system has at least two; the astronaut must remain.
TEST_P(StarSystemScenes, WithoutAChosenBodyEveryBodyGoes) {
  auto world = makeWorld();
  world->loadSceneNow(GetParam());
  world->step(1.0f / 60.0f);
  EXPECT_EQ(world->findByName("Body1"), nullptr);
  EXPECT_EQ(world->findByName("Body2"), nullptr);
  EXPECT_NE(world->findByName("Astronaut"), nullptr);
}

// In a conflict the HUD counts the kills toward calming the colony, and a note
// stands where a near hostile hides the return button; in peace neither shows.
TEST_P(StarSystemScenes, ShowTheRiotsKillCountInAConflictOnly) {
  // SetUp runs once for both passes, so the colony is reset inside the loop.
  for (const bool conflict : {false, true}) {
    SCOPED_TRACE(conflict ? "in conflict" : "in peace");
    resetColonyToNewGame();
    colony().ship.populationIsInConflict = conflict;
    colony().npc.inimigosMortos = 7;
    colony().ship.bodySelection = 1;
    auto world = makeWorld();
    world->loadSceneNow(GetParam());
    // Checked right after the load, before any frame. Both objects are looked up in peace too, so
    // they must exist in the scene while inactive.
    for (const char* name : {"ConflictCounter", "ReturnBlocked"})
      EXPECT_EQ(world->findByName(name)->activeSelf(), conflict) << name;
    // The text is filled in even in peace, when the counter is hidden: 7 kills set above, out of
    // 20.
    EXPECT_EQ(world->labelText(*world->findByName("ConflictCounterKills")), "7/20");
    // The note lies under the return button, which covers it whenever it shows.
    const GameObject& button = *world->findByName("ReturnButton");
    const GameObject& note = *world->findByName("ReturnBlocked");
    // Covering takes all of these together: the same place and size, a lower layer for the note,
    // and a button with full alpha, through which the note cannot show.
    EXPECT_EQ(note.localPosition, button.localPosition);
    EXPECT_EQ(note.look->size, button.look->size);
    EXPECT_LT(note.look->layer, button.look->layer);
    EXPECT_EQ(note.look->color.a, 1.0f);
    EXPECT_EQ(button.look->color.a, 1.0f);
  }
}

// The names come from the game's star table, so a system added there is tested without a change
// here, and needs a scene file of the same name.
INSTANTIATE_TEST_SUITE_P(Systems, StarSystemScenes, ::testing::ValuesIn(starNames()));

}  // namespace
}  // namespace gs
