// frame_bench.cpp: one frame step of the ship, and of a star system's surface
// in a fight: 21 creatures and 40 shots in flight.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "fight.h"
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
  timeFrames(state, world, [&] {
    if (world.currentScene() != kShipScene || world.sceneLoadPending()) world.loadSceneNow(kShipScene);
  });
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
  timeFrames(state, world, [&] { keepTheFight(world, scene); });
  state.SetLabel(scene);
  state.counters["creatures"] = creatureCount(world);
  state.counters["shots"] = shotCount(world);
}
BENCHMARK(SurfaceFight)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs::bench
