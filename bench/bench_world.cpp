// bench_world.cpp: the benchmarks' world and timed frame loop.
#include "bench_world.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "alloc_count.h"
#include "game_classes.h"
#include "platform/asset_paths.h"
#include "platform/compact_scene.h"
#include "platform/scene_catalog.h"

namespace gs::bench {

// A null `classes` falls back to the game's own registry, so a benchmark passes one only to run
// other behaviours.
BenchWorld::BenchWorld(const ClassRegistry* classes, std::uint64_t seed) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gs_bench_XXXXXX").string();
  // mkdtemp overwrites the X's in `pattern` in place, so `dir_` takes the finished name only after
  // this call succeeds.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a data directory for the benchmark");
  dir_ = pattern;
  WorldDesc desc;
  desc.classes = classes ? classes : &gameClasses();
  desc.dataDirectory = dir_;
  desc.seed = seed;
  desc.compactScenes = true;  // as the game reads them
  world_ = std::make_unique<World>(desc);
}

BenchWorld::~BenchWorld() {
  // Members are destroyed after this body runs, so without the reset the world would still exist
  // while its directory is removed.
  world_.reset();
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

bool sceneShipped(std::string_view name) {
  return SceneCatalog(assetsDirectory() + "/scenes", kCompactSceneExtension).fileOf(name) != nullptr;
}

double timeFrames(benchmark::State& state, World& world, const std::function<void()>& keepUp) {
  using Clock = std::chrono::steady_clock;
  std::uint64_t allocations = 0;
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    keepUp();
    // Read after `keepUp`, so allocations made by topping up or reloading the scene are not
    // charged to the step.
    const std::uint64_t before = allocationCount();
    const auto start = Clock::now();
    world.step(kFrame);
    const auto end = Clock::now();
    allocations += allocationCount() - before;
    seconds.push_back(std::chrono::duration<double>(end - start).count());
    // Takes effect only for benchmarks registered with UseManualTime, as ShipFrame and
    // SurfaceFight are.
    state.SetIterationTime(seconds.back());
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  // The slow frames matter as much as the mean: the 99th percentile and the slowest, in microseconds.
  if (!seconds.empty()) {
    std::sort(seconds.begin(), seconds.end());
    // With 200 samples the index is 198, the second slowest; with one sample it is 0, so it stays
    // in range.
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = seconds.back() * 1e6;
  }
  state.counters["objects"] = static_cast<double>(world.objects().size());
  state.counters["invokes"] = static_cast<double>(world.pendingInvokes());
  double sum = 0;
  for (double s : seconds) sum += s;
  return seconds.empty() ? 0 : sum / static_cast<double>(seconds.size()) * 1e6;
}

}  // namespace gs::bench
