// bench_world.h: a seeded world over the shipped scenes with a private data
// directory, and the timed frame loop the frame benchmarks share.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/world.h"

namespace gs::bench {

inline constexpr float kFrame = 1.0f / 60.0f;

class BenchWorld {
 public:
  explicit BenchWorld(const ClassRegistry* classes = nullptr, std::uint64_t seed = 1);
  ~BenchWorld();
  BenchWorld(const BenchWorld&) = delete;
  BenchWorld& operator=(const BenchWorld&) = delete;

  World& world() { return *world_; }
  const std::string& dataDirectory() const { return dir_; }

 private:
  std::string dir_;
  std::unique_ptr<World> world_;
};

// True when the game ships a scene of this name.
bool sceneShipped(std::string_view name);

// Times one world step per iteration. Before each step, untimed, `keepUp`
// puts the scene back into the state being measured (it may reload it).
// Reports the allocations per step, the 99th percentile and slowest step, the
// live objects and the pending delayed calls; returns the mean step in microseconds.
double timeFrames(benchmark::State& state, World& world, const std::function<void()>& keepUp);

}  // namespace gs::bench
