// save_play_fuzz.cpp: whatever save the reader accepts is played: the record
// goes into the colony, one of the shipped scenes loads (picked by the input's
// length), and it runs a few frames with every shown button pressed. Under the
// sanitizers, arithmetic on a loaded value that overflows stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "platform/file_io.h"
#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "state/save_stream.h"

namespace {

// Saves made while playing skip the flush to disk, which only costs time here.
class NoFlush : public gs::FileOps {
 public:
  int fsync(int) override { return 0; }
};

const std::string& dataDirectory() {
  static const std::string dir = [] {
    const std::string d = std::filesystem::temp_directory_path() / ("gs_save_play_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

gs::World& world() {
  static NoFlush noFlush;
  static gs::ScopedFileOps fast(noFlush);
  static gs::World w(gs::WorldDesc{&gs::gameClasses(), {}, {}, dataDirectory(), 1});
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gs::PlayerData record;
  std::string reason;
  if (!gs::readSaveStream(std::span<const std::uint8_t>(data, size), record, reason)) return 0;
  gs::World& w = world();
  // No save file: the scene's save manager keeps the colony that the input set.
  std::filesystem::remove(gs::saveFileIn(dataDirectory()));
  gs::resetColonyToNewGame();
  gs::applyPlayerData(record, gs::colony());
  gs::colony().ship.bodySelection = 1 + static_cast<int>(size % 4);
  const std::vector<std::string> scenes = w.scenes().names();
  w.loadSceneNow(scenes[size % scenes.size()]);
  w.step(1.0f / 60);
  for (gs::ObjectId id : std::vector<gs::ObjectId>(w.objects())) {
    const gs::GameObject* o = w.get(id);
    if (!o || !o->button || o->isTemplate() || !o->activeInHierarchy()) continue;
    const gs::Button b = *o->button;
    for (const std::string* op : {&b.press, &b.release, &b.click}) w.callButton(id, *op);
  }
  for (int i = 0; i < 3; ++i) w.step(1.0f / 60);
  return 0;
}
