// app_bench.cpp: the whole session as the window runs it: the game's own
// start-up work before the first drawn frame (everything GameApp does, in a
// hidden window whose opening is not counted), and a steady drawn frame of the
// ship with its allocations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <vector>

#include "alloc_count.h"
#include "bench_world.h"
#include "frontend/game_app.h"
#include "frontend/gl.h"
#include "gl_context.h"
#include "runner/command_line.h"
#include "state/colony_state.h"
#include "targets.h"

namespace gs::bench {
namespace {

// A fresh data directory each time, as on a first start.
ProgramOptions optionsIn(const BenchWorld& scratch) {
  ProgramOptions o;
  o.dataDirectory = scratch.dataDirectory();
  return o;
}

// The desktop reads the files (readGameFiles) while its window opens; the rest runs once it is open.
void StartUp(benchmark::State& state) {
  if (!glContext()) return state.SkipWithError("no display for an OpenGL ES 2 context; run under Xvfb");
  std::vector<double> cpu, files, wall;
  for (auto _ : state) {
    state.PauseTiming();
    resetColonyToNewGame();
    std::optional<BenchWorld> scratch(std::in_place);
    const ProgramOptions options = optionsIn(*scratch);
    state.ResumeTiming();
    const double c0 = threadSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    GameFiles read = readGameFiles(options, "GenerationShip");
    const double c1 = threadSeconds();
    std::optional<GameApp> app(std::in_place, std::move(read), options);
    app->resize(ScreenDesc{.pixelWidth = kWidth, .pixelHeight = kHeight, .pixelRatio = 1, .insets = {}});
    app->frame(kFrame);
    glFinish();
    cpu.push_back(threadSeconds() - c0);
    files.push_back(c1 - c0);
    wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count());
    state.PauseTiming();
    app.reset();
    scratch.reset();
    state.ResumeTiming();
  }
  state.counters["cpu_ms"] = median(cpu) * 1e3;
  state.counters["files_ms"] = median(files) * 1e3;
  state.counters["wall_ms"] = median(wall) * 1e3;
  recordFigure("Start-up CPU before the first frame, all of it (StartUp, median)", median(cpu) * 1e3, "ms", 8);
  recordFigure("  of it once the window is open (files read meanwhile)", median(cpu) * 1e3 - median(files) * 1e3,
               "ms", 8);
}
BENCHMARK(StartUp)->Iterations(15)->Unit(benchmark::kMillisecond);

// One frame of the session on the ship: step, sound, input, draw list, drawing.
void AppFrame(benchmark::State& state) {
  if (!glContext()) return state.SkipWithError("no display for an OpenGL ES 2 context; run under Xvfb");
  resetColonyToNewGame();
  BenchWorld scratch;
  GameApp app(optionsIn(scratch), "GenerationShip");
  app.resize(ScreenDesc{.pixelWidth = kWidth, .pixelHeight = kHeight, .pixelRatio = 1, .insets = {}});
  // Whatever the session does once in its first seconds is done before the count starts.
  for (int i = 0; i < 120; ++i) app.frame(kFrame);
  glFinish();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = allocationCount();
    app.frame(kFrame);
    glFinish();
    allocations += allocationCount() - before;
  }
  const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = perFrame;
  recordWorst("Allocations in a steady drawn frame", perFrame, "", 0, "whole session frame, ship");
}
BENCHMARK(AppFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs::bench
