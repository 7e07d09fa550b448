// startup_bench.cpp: the parts of the start that need no display: reading the
// atlas's table and its glyphs, reading and checking the start scene, and the
// work that used to come before the first frame and no longer does (making
// every clip, checking every shipped scene); and the most clip making a frame
// may do, which must not make the frame hitch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_world.h"
#include "frontend/atlas.h"
#include "game_classes.h"
#include "platform/asset_paths.h"
#include "platform/compact_scene.h"
#include "frontend/clip_bank.h"
#include "frontend/openal_audio.h"
#include "frontend/synth.h"
#include "targets.h"

namespace gs::bench {
namespace {

void StartAtlasTable(benchmark::State& state) {
  for (auto _ : state) {
    Atlas atlas;
    std::string reason;
    if (!atlas.load(shippedAtlasDirectory(), reason)) return state.SkipWithError(reason.c_str());
  }
}
BENCHMARK(StartAtlasTable)->Unit(benchmark::kMillisecond);

void StartGlyphBand(benchmark::State& state) {
  for (auto _ : state) {
    Atlas atlas;
    std::string reason;
    if (!atlas.load(shippedAtlasDirectory(), reason)) return state.SkipWithError(reason.c_str());
    benchmark::DoNotOptimize(atlas.glyphBand());
  }
}
BENCHMARK(StartGlyphBand)->Unit(benchmark::kMillisecond);

void StartSceneRead(benchmark::State& state) {
  for (auto _ : state) {
    BenchWorld bench;
    bench.world().sceneDesc("GenerationShip");
  }
}
BENCHMARK(StartSceneRead)->Unit(benchmark::kMillisecond);

// The ship scene's file read into its description: the compact form, as the game reads
// it, and the JSON read and checked, as --scenes and the tests read it (and the game did).
void ShipSceneRead(benchmark::State& state, bool compact) {
  const std::string file = assetsDirectory() + "/scenes/GenerationShip" + (compact ? ".scene" : ".json");
  std::vector<double> cpu;
  for (auto _ : state) {
    const double t0 = threadSeconds();
    benchmark::DoNotOptimize(compact ? readCompactSceneFile("GenerationShip", file, gameClasses())
                                     : readSceneFile("GenerationShip", file, gameClasses()));
    cpu.push_back(threadSeconds() - t0);
  }
  state.counters["cpu_ms"] = median(cpu) * 1e3;
  if (compact) recordFigure("Ship scene read, compact form (CPU, median)", median(cpu) * 1e3, "ms", 0.5);
}
BENCHMARK_CAPTURE(ShipSceneRead, Compact, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShipSceneRead, JsonChecked, false)->Unit(benchmark::kMillisecond);

// Before: every clip made before the first frame.
void EveryClipAtOnce(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view clip : clipNames()) benchmark::DoNotOptimize(synthesize(clip));
}
BENCHMARK(EveryClipAtOnce)->Unit(benchmark::kMillisecond);

// Before: every shipped scene read and checked before the first frame.
void EveryShippedSceneChecked(benchmark::State& state) {
  for (auto _ : state) {
    BenchWorld bench;
    for (const std::string& name : bench.world().scenes().names()) bench.world().sceneDesc(name);
  }
}
BENCHMARK(EveryShippedSceneChecked)->Unit(benchmark::kMillisecond);

// The longest a frame spends making sound: a frame's share of the line, or a short
// clip made the moment it is first played, whichever is longer. Timed in the thread's
// CPU time: a loaded machine may stop the thread for longer than any frame's work.
void ClipMakingInAFrame(benchmark::State& state) {
  double worst = 0;
  for (auto _ : state) {
    ClipBank bank;
    const auto timed = [&](auto&& work) {
      const double t0 = threadSeconds();
      work();
      worst = std::max(worst, (threadSeconds() - t0) * 1e3);
    };
    for (std::size_t i = 0; i < bank.size(); ++i) timed([&] { bank.request(static_cast<int>(i)); });
    while (!bank.allMade()) timed([&] { bank.work(OpenAlAudio::kWorkPerFrame); });
  }
  state.counters["worst_ms"] = worst;
  recordFigure("Sound making in one frame, at most (no hitch)", worst, "ms", 1);
}
BENCHMARK(ClipMakingInAFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs::bench
