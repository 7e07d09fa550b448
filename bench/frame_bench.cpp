// frame_bench.cpp: one frame step of the ship, and of a star system's surface
// in a fight: 21 creatures and 40 shots in flight.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "bench_world.h"
#include "state/colony_state.h"

namespace gs::bench {
namespace {

constexpr const char* kShipScene = "GenerationShip";
// The busiest system first; the first one shipped is used.
constexpr std::array<const char*, 4> kSystemScenes{"Mintaka", "Alnitak", "Alnilam", "Rigel"};
constexpr int kCreatures = 21;
constexpr int kShots = 40;
// Dead creatures count too: they stay in the scene for a while before they are removed.
constexpr std::array<std::string_view, 4> kCreatureTags{"Enemy", "alien", "Ally", "Dead"};
constexpr std::array<std::string_view, 2> kShotTags{"PlayerShot", "EnemyShot"};

// Loads `scene` when the world shows another one (a death or a landing may have left it).
void stayIn(World& world, const char* scene) {
  if (world.currentScene() != scene || world.sceneLoadPending()) world.loadSceneNow(scene);
}

void ShipFrame(benchmark::State& state) {
  if (!sceneShipped(kShipScene)) return state.SkipWithError("the ship scene is not shipped yet");
  resetColonyToNewGame();
  BenchWorld bench;
  World& world = bench.world();
  world.loadSceneNow(kShipScene);
  world.step(kFrame);
  timeFrames(state, world, [&] { stayIn(world, kShipScene); });
}
BENCHMARK(ShipFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Live scene objects whose tag is one of `tags`.
template <std::size_t N>
int countTagged(const World& world, const std::array<std::string_view, N>& tags) {
  int n = 0;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (o->isTemplate() || o->destroyPending() || !o->activeInHierarchy()) continue;
    for (std::string_view t : tags) n += o->tag == t;
  }
  return n;
}

// Copies the named template near the astronaut, facing `rotation`.
void spawnNear(World& world, const GameObject& astronaut, const char* templateName, float radius, float rotation) {
  const GameObject* prefab = world.findByName(templateName);
  const Vec3 offset = world.random().onUnitSphere() * radius;
  world.instantiate(prefab->id(), astronaut.position() + Vec3{offset.x, offset.y, 0}, rotation);
}

// Tops the fight up to 21 creatures and 40 shots around the astronaut.
void keepTheFight(World& world, const char* scene) {
  stayIn(world, scene);
  colony().ship.populationIsInConflict = true;  // enemies only live during a conflict
  colony().player.health = colony().player.maxHealth;  // as after a landing, and kept so
  const GameObject* astronaut = world.findWithTag("Player");
  if (!astronaut) return;
  for (int n = countTagged(world, kCreatureTags); n < kCreatures; ++n)
    spawnNear(world, *astronaut, "EnemyPrefab", world.random().rangeFloat(4.0f, 12.0f), 0.0f);
  for (int n = countTagged(world, kShotTags); n < kShots; ++n)
    spawnNear(world, *astronaut, n % 2 ? "PlayerShot" : "EnemyShot", world.random().rangeFloat(1.0f, 10.0f),
              world.random().rangeFloat(0.0f, 360.0f));
}

void SurfaceFight(benchmark::State& state) {
  const char* scene = nullptr;
  for (const char* s : kSystemScenes)
    if (!scene && sceneShipped(s)) scene = s;
  if (!scene) return state.SkipWithError("no star-system scene is shipped yet");
  resetColonyToNewGame();
  colony().player.health = colony().player.maxHealth;
  BenchWorld bench;
  World& world = bench.world();
  world.loadSceneNow(scene);
  for (const char* name : {"EnemyPrefab", "PlayerShot", "EnemyShot"})
    if (!world.findByName(name)) return state.SkipWithError("the system scene lacks a creature or shot template");
  keepTheFight(world, scene);
  world.step(kFrame);
  timeFrames(state, world, [&] { keepTheFight(world, scene); });
  state.SetLabel(scene);
  state.counters["creatures"] = countTagged(world, kCreatureTags);
  state.counters["shots"] = countTagged(world, kShotTags);
}
BENCHMARK(SurfaceFight)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs::bench
