// game_manager.h: the save manager, owner of "playerInfo.dat".
//
// The first manager created registers itself in `gm` and survives every scene
// load; a later one still reads the save file at its creation and then
// destroys itself. Everything else saves through the registered manager:
//
//   if (GameManager::gm) GameManager::gm->Save();
//
// A save file that Load refuses (cut short, written by a newer version, too
// large, damaged) would be replaced by the next save, so it is renamed within
// the data directory first, to "playerInfo.dat.unreadable-YYYYMMDD-HHMMSS"
// (the last kRefusedSavesKept of them are kept), and the session tells the
// player where it is and how to bring it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class World;

class GameManager : public Behaviour {
 public:
  // The registered save manager; null until the first one is created and after it is gone.
  static GameManager* gm;

  // Full path of the save file in the data directory; empty when the game
  // has no data directory, and then nothing is saved.
  std::string filePath;

  GameManager() = default;
  GameManager(const GameManager&) = default;
  ~GameManager() override;

  static void describe(ClassBuilder<GameManager>& c);

  // Registers (or, as a duplicate, retires) this manager and reads the save file if there is one.
  void onCreate() override;

  // Writes the record of the current colony state to filePath; a failure is reported, never thrown.
  void Save();

  // Reads filePath into the colony state; a refused file changes nothing, is reported and set aside.
  void Load();

 private:
  // Renames the refused save out of the way of the next save and says so in one line (a file
  // that reads whole by now, another game's save, is loaded instead).
  void setAsideRefused(const std::string& reason);
};

// Refused save files kept in the data directory at most; older ones go.
inline constexpr std::size_t kRefusedSavesKept = 5;

// The mark in the name of a refused save file that was set aside.
inline constexpr std::string_view kRefusedSaveTag = "unreadable";

// What a save made on leaving (closing the window, a stop signal, the page hidden) or
// before the save file is moved (an export, an import) did.
enum class LeavingSave {
  Saved,          // the save file holds the colony as it is now
  NotStarted,     // no scene has played yet: nothing is newer than the file
  Expedition,     // on a surface: its gains are saved only by the return
  SceneChanging,  // a journey, landing, reset, colony loss or scene load waits to run
  NoSaveManager,  // the scene has no save manager to save with
  Failed,         // the save could not be written; the file is as it was
};

// Saves as the exit button does, but only on the ship scene with no journey, landing,
// reset, colony loss or scene load pending: a save then would land between their steps.
LeavingSave saveAsLeaving(World& world);

// The save file of a data directory: the directory followed by "/playerInfo.dat".
std::string saveFileIn(const std::string& dataDirectory);

// Largest save file that Load reads; a real one is under 2 KB.
inline constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

struct ColonyState;

// The save file's bytes for `state`; false with `reason` when Load would refuse
// them (an amount that is not a finite number, a file past kMaxSaveFileBytes),
// so that Save never writes a file that the game cannot read back.
bool encodeSave(const ColonyState& state, std::vector<std::uint8_t>& bytes, std::string& reason);

}  // namespace gs
