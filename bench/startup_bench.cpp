// startup_bench.cpp: the parts of the program's start that come before the
// first drawn frame and need no display: baking the font and making the
// sounds, and checking every shipped scene.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "frontend/atlas.h"
#include "frontend/synth.h"

namespace gs::bench {
namespace {

void StartAtlasLoad(benchmark::State& state) {
  for (auto _ : state) {
    Atlas atlas;
    std::string reason;
    if (!atlas.load(shippedAtlasDirectory(), reason)) return state.SkipWithError(reason.c_str());
  }
}
BENCHMARK(StartAtlasLoad)->Unit(benchmark::kMillisecond);

void StartSoundSynthesis(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view clip : clipNames()) benchmark::DoNotOptimize(synthesize(clip));
}
BENCHMARK(StartSoundSynthesis)->Unit(benchmark::kMillisecond);

void StartSceneChecks(benchmark::State& state) {
  for (auto _ : state) {
    BenchWorld bench;
    for (const std::string& name : bench.world().scenes().names()) bench.world().sceneDesc(name);
  }
}
BENCHMARK(StartSceneChecks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs::bench
