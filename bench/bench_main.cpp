// bench_main.cpp: the benchmark program: registers the per-scene and per-view benchmarks,
// then runs every benchmark with Google Benchmark's options.
#include <benchmark/benchmark.h>

#include "render_bench.h"
#include "scene_bench.h"
#include "targets.h"

int main(int argc, char** argv) {
  gs::bench::registerSceneLoads();
  gs::bench::registerDrawnFrames();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  gs::bench::printFigures();
  benchmark::Shutdown();
  return 0;
}
