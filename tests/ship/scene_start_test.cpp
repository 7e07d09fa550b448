// scene_start_test.cpp: the ship scene's start: recovery time, growth, cargo,
// health, the current system's background, sound, ship parts and language.
#include <set>

#include "platform/localization_service.h"
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipStart = ShipSceneTest;

// Reruns only the start step, 600 times on one loaded scene, and gathers the distinct draws. The
// whole numbers from 39 to 90 are 90 - 39 + 1 = 52 values, so 52 entries with those two ends mean
// both limits can be drawn. Fractional draws would fill the set with far more than 52 values.
TEST_F(ShipStart, RecoveryTimeIsAWholeNumberFrom39To90) {
  loadShip();
  std::set<float> drawn;
  for (int i = 0; i < 600; ++i) {
    ship().onStart();
    drawn.insert(s().valorRandomico);
  }
  EXPECT_EQ(drawn.size(), 52u);
  EXPECT_EQ(*drawn.begin(), 39.0f);
  EXPECT_EQ(*drawn.rbegin(), 90.0f);
}

// The state is prepared before loadShip because the start step reads it during the load; values
// set afterwards would not be seen by it.
TEST_F(ShipStart, SetsGrowthCargoAndHealth) {
  s().rawResources = {3, 2, 1, 0, 0, 0, 40};
  s().resourcesQuant[Carga] = 77.0f;
  colony().player.maxHealth = 12.1f;
  colony().player.health = 1.0f;
  loadShip();
  EXPECT_EQ(ship().increasedPerSecondPopulacao, 0.01f);
  // The 77 put in beforehand is thrown away and the cargo counted again from the raw materials: 3
  // + 2 + 1 = 6. The 40 in the seventh entry does not count as cargo.
  EXPECT_EQ(s().resourcesQuant[Carga], 6.0f);
  EXPECT_EQ(colony().player.health, 12.1f);
  EXPECT_EQ(ship().value, 1);
  EXPECT_EQ(ship().anotherValue, 1);
  EXPECT_EQ(ship().spawnDistance, 2.0f);
  EXPECT_EQ(ship().indexProOutro, 0);
}

// Indices 5 and -1 belong to no star system, so k == system is false for all four entries and
// every background and map must go.
TEST_F(ShipStart, OnlyTheCurrentSystemsBackgroundAndMapStay) {
  for (const int system : {0, 2, 3, 5, -1}) {
    SCOPED_TRACE(system);
    resetColonyToNewGame();
    s().indexDoSistema = system;
    loadShip();
    step();  // destruction takes effect at the end of the frame
    for (int k = 0; k < 4; ++k) {
      // A reference to a destroyed object resolves to null, which is how this test tells a removed
      // background from one that is merely hidden.
      const GameObject* bg = world_->get(ship().BG[k]);
      const GameObject* map = world_->get(ship().SystemMapToActive[k]);
      EXPECT_EQ(bg != nullptr, k == system) << k;
      EXPECT_EQ(map != nullptr, k == system) << k;
      // These two lines pass for removed objects and demand that a survivor is also switched on.
      EXPECT_TRUE(!bg || bg->activeSelf());
      EXPECT_TRUE(!map || map->activeSelf());
    }
  }
}

// The four cases are every combination of the two flags; the sound may play only when the
// population is healthy and not in conflict.
TEST_F(ShipStart, BackgroundSoundIsOffWhenSickOrInConflict) {
  struct Case {
    bool healthy, conflict, soundOn;
  };
  for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.healthy << c.conflict);
    resetColonyToNewGame();
    s().populationIsHealthy = c.healthy;
    s().populationIsInConflict = c.conflict;
    loadShip();
    const SoundSource* sound = world_->sound(ship().BG[0]);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->enabled, c.soundOn);
    EXPECT_EQ(sound->playing, c.soundOn);
    // All four backgrounds are read through their pointers with no null check. That works because
    // no frame has been stepped since the load, so the ones marked for destruction still exist; a
    // step() before this loop would leave null pointers here.
    for (SoundRef bg : ship().BG) EXPECT_EQ(world_->sound(bg)->enabled, c.soundOn);
  }
}

// Adds `step` to zero `times` times in single precision.
float added(float step, int times) {
  // Adding step by step keeps the rounding that repeated additions gather. Eight additions of 0.1f
  // end slightly above 0.8f, so the sum and the literal 0.8f are different inputs and the table
  // tries both.
  float sum = 0.0f;
  for (int i = 0; i < times; ++i) sum += step;
  return sum;
}

// Each case starts a new game, sets capacities and automation rates, loads the scene and writes
// the parts as a string, one digit per entry of GenerationShipParts, 1 for shown.
TEST_F(ShipStart, ShipPartsAtTheirThresholds) {
  struct Case {
    const char* name;
    std::vector<int> capacities;
    float energyRate, consumablesRate;
    const char* parts;
  };
  // Capacities are in the order cargo, energy, consumables, population. Values of 200, 250, 290
  // and 300 show parts 0, 1, 3 and 4, and one less of each shows none, so the thresholds are
  // inclusive. Energy 380 with population 470 shows parts 1, 2, 4 and 5: passing a higher
  // threshold keeps the earlier part.
  const Case cases[] = {
      {"new game", {100, 100, 100, 100}, 0, 0, "00000000"},
      {"exact thresholds", {200, 250, 290, 300}, 0, 0, "11011000"},
      {"one short", {199, 249, 289, 299}, 0, 0, "00000000"},
      {"the second parts", {100, 380, 100, 470}, 0, 0, "01101100"},
      {"eight energy automations", {100, 100, 100, 100}, added(0.1f, 8), 0, "00000010"},
      {"seven energy automations", {100, 100, 100, 100}, added(0.1f, 7), 0, "00000000"},
      {"0.8 itself", {100, 100, 100, 100}, 0.8f, 0, "00000010"},
      {"0.79", {100, 100, 100, 100}, 0.79f, 0, "00000000"},
      {"four consumables automations", {100, 100, 100, 100}, 0, added(0.075f, 4), "00000001"},
      {"three consumables automations", {100, 100, 100, 100}, 0, added(0.075f, 3), "00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetColonyToNewGame();
    s().maxResourcesQuant = c.capacities;
    s().increasedPerSecondEnergia = c.energyRate;
    s().increasedPerSecondConsumivel = c.consumablesRate;
    loadShip();
    std::string parts;
    for (ObjectRef p : ship().GenerationShipParts) parts += shown(p) ? '1' : '0';
    EXPECT_EQ(parts, c.parts);
  }
}

// Live objects carrying the localisation service.
int localizationObjects(const World& world) {
  int count = 0;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    // An object marked for destruction stays in the list until its frame ends, so it is left out
    // of the count.
    if (o && !o->destroyPending() && o->behaviour<LocalizationService>()) ++count;
  }
  return count;
}

TEST_F(ShipStart, RegistersTheLanguageWithOneKeptLocalisationObject) {
  s().language = "Portuguese";
  s().localInt = 0;
  loadShip();
  LocalizationService* service = LocalizationService::first(*world_);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->languages, std::vector<std::string>{"Portuguese"});
  EXPECT_EQ(world_->currentLanguage(), "Portuguese");
  for (int load = 0; load < 3; ++load) {
    // This only asks for a reload; the steps after it give the world frames to carry it out before
    // the objects are counted.
    world_->requestSceneReload();
    step();
    step();
    EXPECT_EQ(localizationObjects(*world_), 1);
  }
  // The kept service holds the language once, registered again by every load.
  EXPECT_EQ(LocalizationService::first(*world_), service);
  EXPECT_EQ(service->languages, std::vector<std::string>{"Portuguese"});
  // Pressing the button after three reloads shows that the newest controller still works with the
  // service kept from the first load.
  press("Locale");
  EXPECT_EQ(world_->currentLanguage(), "English");
}

}  // namespace
}  // namespace gs::test
