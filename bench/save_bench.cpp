// save_bench.cpp: the save manager's Save and Load of a played colony, and the
// encoding and decoding alone, to tell the format's cost from the disk's.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "platform/file_io.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "state/save_stream.h"

namespace gs::bench {
namespace {

// A colony some way into a game, so the strings and arrays are not the defaults.
void playedColony() {
  resetColonyToNewGame();
  ShipState& ship = colony().ship;
  ship.resourcesQuant = {42.5f, 61.25f, 33.0f, 70.0f};
  ship.rawResources = {3, 5, 1, 7, 0, 2, 150};
  ship.nomeDoSistema = "Alnitak";
  ship.language = "Portuguese";
  ship.counter = 125.5f;
}

// The registered save manager of the bench world, created as the runner does.
GameManager& managerOf(World& world) {
  const ClassInfo* cls = world.classes().find("GameManager");
  return static_cast<GameManager&>(world.addBehaviour(world.createObject("GameManager"), *cls));
}

void Save(benchmark::State& state) {
  playedColony();
  BenchWorld bench;
  GameManager& gm = managerOf(bench.world());
  for (auto _ : state) gm.Save();
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

void Load(benchmark::State& state) {
  playedColony();
  BenchWorld bench;
  GameManager& gm = managerOf(bench.world());
  gm.Save();
  for (auto _ : state) gm.Load();
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

// Save with the disk flushes skipped, to show what the flushes cost.
void SaveWithoutFlush(benchmark::State& state) {
  class NoFlush : public FileOps {
   public:
    int fsync(int) override { return 0; }
  } noFlush;
  ScopedFileOps skip(noFlush);
  playedColony();
  BenchWorld bench;
  GameManager& gm = managerOf(bench.world());
  for (auto _ : state) gm.Save();
}
BENCHMARK(SaveWithoutFlush)->Unit(benchmark::kMicrosecond);

// Save without the file: building the record and the stream.
void SaveEncodeOnly(benchmark::State& state) {
  playedColony();
  for (auto _ : state) benchmark::DoNotOptimize(writeSaveStream(capturePlayerData(colony())));
}
BENCHMARK(SaveEncodeOnly)->Unit(benchmark::kMicrosecond);

// Load without the file: checking the stream and filling the colony.
void LoadDecodeOnly(benchmark::State& state) {
  playedColony();
  const std::vector<std::uint8_t> bytes = writeSaveStream(capturePlayerData(colony()));
  PlayerData data;
  std::string reason;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readSaveStream(bytes, data, reason));
    applyPlayerData(data, colony());
  }
}
BENCHMARK(LoadDecodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs::bench
