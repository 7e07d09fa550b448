// soak_checks.h: what the soak checks after every frame: the colony state's
// floats and array slots, every object's transform, and the save file on disk.
//
//   resetColonyToNewGame();  // the slots are noted from the new-game state
//   SoakChecks checks(world.classes(), dir + "/playerInfo.dat", [&](const std::string& f) { ... });
//   world.step(dt); checks.colony(); checks.objects(world); checks.saveFile();
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <utility>
#include <vector>

#include "state/player_data.h"

namespace gs {

class ClassRegistry;
class World;
struct FieldInfo;

class SoakChecks {
 public:
  using FaultSink = std::function<void(const std::string&)>;

  // Notes the colony's float fields and how many slots each colony array of `classes` has now.
  SoakChecks(const ClassRegistry& classes, std::string savePath, FaultSink fault);

  // No colony float is NaN or infinite and no array has fewer slots than noted.
  void colony();
  // Every object's position, rotation and scale are finite.
  void objects(const World& world);
  // The save file, once written, is always there and reads back.
  void saveFile();
  // Removes the save file on purpose (a new game); it may then be missing until the next save.
  void removeSave();

 private:
  std::string savePath_;
  FaultSink fault_;
  std::vector<std::pair<std::string, const FieldInfo*>> floats_;
  std::vector<std::tuple<std::string, const FieldInfo*, std::size_t>> arrays_;  // with the noted length
  struct stat lastSave_ {};
  bool saveSeen_ = false;
  std::vector<std::uint8_t> saveBytes_;
  PlayerData saveRecord_;
};

// Heap bytes in use: the sanitizer's count under ASan, else the C library's.
std::size_t heapBytes();

}  // namespace gs
