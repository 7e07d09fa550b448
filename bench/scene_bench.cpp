// scene_bench.cpp: loading each shipped scene and running its first frame, the
// first time (reading and checking the file) and again (building its objects
// from the checked copy).
#include "scene_bench.h"

#include "bench_world.h"
#include "platform/asset_paths.h"
#include "platform/compact_scene.h"
#include "platform/scene_catalog.h"
#include "state/colony_state.h"

namespace gs::bench {

void registerSceneLoads() {
  const SceneCatalog catalog(assetsDirectory() + "/scenes", kCompactSceneExtension);
  for (const std::string& name : catalog.names()) {
    benchmark::RegisterBenchmark(("SceneFirstLoad/" + name).c_str(), [name](benchmark::State& state) {
      for (auto _ : state) {
        resetColonyToNewGame();
        BenchWorld bench;
        bench.world().loadSceneNow(name);
        bench.world().step(kFrame);
      }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SceneLoad/" + name).c_str(), [name](benchmark::State& state) {
      resetColonyToNewGame();
      BenchWorld bench;
      bench.world().loadSceneNow(name);
      for (auto _ : state) {
        resetColonyToNewGame();
        bench.world().loadSceneNow(name);
        bench.world().step(kFrame);
      }
      state.counters["objects"] = static_cast<double>(bench.world().objects().size());
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace gs::bench
