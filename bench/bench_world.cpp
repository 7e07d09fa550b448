// bench_world.cpp: the benchmarks' world and timed frame loop.
#include "bench_world.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "alloc_count.h"
#include "platform/scene_catalog.h"

namespace gs::bench {

BenchWorld::BenchWorld(const ClassRegistry* classes, std::uint64_t seed) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gs_bench_XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a data directory for the benchmark");
  dir_ = pattern;
  WorldDesc desc;
  desc.classes = classes;
  desc.dataDirectory = dir_;
  desc.seed = seed;
  world_ = std::make_unique<World>(desc);
}

BenchWorld::~BenchWorld() {
  world_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

bool sceneShipped(const std::string& name) {
  return SceneCatalog(std::string(GS_ASSETS_DIR) + "/scenes").fileOf(name) != nullptr;
}

void timeFrames(benchmark::State& state, World& world, const std::function<void()>& keepUp) {
  using Clock = std::chrono::steady_clock;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    keepUp();
    const std::uint64_t before = allocationCount();
    const auto start = Clock::now();
    world.step(kFrame);
    const auto end = Clock::now();
    allocations += allocationCount() - before;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(world.objects().size());
  state.counters["invokes"] = static_cast<double>(world.pendingInvokes());
}

}  // namespace gs::bench
