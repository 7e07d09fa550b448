// frame_bench.cpp: one frame step of the ship, and of a star system's surface
// in a fight: 21 creatures and 40 shots in flight; and what an object that does
// nothing adds to the ship's step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench_world.h"
#include "fight.h"
#include "targets.h"
#include "state/colony_state.h"
#include "state/shared_names.h"

namespace gs::bench {
namespace {


void ShipFrame(benchmark::State& state) {
  if (!sceneShipped(kShipScene)) return state.SkipWithError("the ship scene is not shipped yet");
  resetColonyToNewGame();
  BenchWorld bench;
  World& world = bench.world();
  world.loadSceneNow(kShipScene);
  world.step(kFrame);
  // The frame step itself may reload the ship; anything else leaves it, and it comes back.
  const double us = timeFrames(state, world, [&] {
    if (world.currentScene() != kShipScene || world.sceneLoadPending()) world.loadSceneNow(kShipScene);
  });
  recordFigure("Ship frame step (ShipFrame, mean)", us, "us", 4);
}
BENCHMARK(ShipFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void SurfaceFight(benchmark::State& state) {
  const char* scene = fightScene();
  if (!scene) return state.SkipWithError("no star-system scene is shipped yet");
  prepareLanding();
  BenchWorld bench;
  World& world = bench.world();
  world.loadSceneNow(scene);
  if (const char* why = fightUnavailable(world)) return state.SkipWithError(why);
  keepTheFight(world, scene);
  world.step(kFrame);
  const double us = timeFrames(state, world, [&] { keepTheFight(world, scene); });
  recordFigure("Surface frame step in a fight (SurfaceFight, mean)", us, "us", 12);
  state.SetLabel(scene);
  state.counters["creatures"] = creatureCount(world);
  state.counters["shots"] = shotCount(world);
}
BENCHMARK(SurfaceFight)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Copies, as roots, of every object of the ship scene that has no behaviour and no
// child, `times` over: objects that do nothing, the most common kind. Returns how many.
std::size_t addIdleCopies(World& world, int times) {
  std::vector<ObjectId> idle;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (o->behaviours().empty() && o->children().empty() && !o->isTemplate() && !o->collider) idle.push_back(id);
  }
  for (int i = 0; i < times; ++i)
    for (ObjectId id : idle) world.instantiate(id, world.get(id)->position(), 0.0f);
  return idle.size() * static_cast<std::size_t>(times);
}

// The ship stepped beside the ship with many idle objects more, a frame of each in
// turn: the difference of their median steps, shared out over the idle objects.
void IdleObjectCost(benchmark::State& state) {
  if (!sceneShipped(kShipScene)) return state.SkipWithError("the ship scene is not shipped yet");
  resetColonyToNewGame();
  BenchWorld plainBench, scaledBench;
  World& plain = plainBench.world();
  World& scaled = scaledBench.world();
  std::size_t added = 0;
  const auto keepUp = [&] {
    if (plain.currentScene() != kShipScene || plain.sceneLoadPending()) plain.loadSceneNow(kShipScene);
    if (scaled.currentScene() != kShipScene || scaled.sceneLoadPending() || scaled.sceneFrames() == 0) {
      scaled.loadSceneNow(kShipScene);
      scaled.step(kFrame);
      added = addIdleCopies(scaled, 8);
    }
  };
  keepUp();
  plain.step(kFrame);
  scaled.step(kFrame);
  using Clock = std::chrono::steady_clock;
  const auto timed = [](World& world) {
    const auto t0 = Clock::now();
    world.step(kFrame);
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  std::vector<double> plainSteps, scaledSteps;
  for (auto _ : state) {
    keepUp();
    plainSteps.push_back(timed(plain));
    scaledSteps.push_back(timed(scaled));
  }
  const double ns = (median(scaledSteps) - median(plainSteps)) / static_cast<double>(added) * 1e9;
  state.counters["idle_objects"] = static_cast<double>(added);
  state.counters["ns_per_idle_object"] = ns;
  recordFigure("Frame step, cost of each object that does nothing (scaled ship)", ns, "ns", 2);
}
BENCHMARK(IdleObjectCost)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs::bench
