// game_manager.h: the save manager, owner of "playerInfo.dat".
//
// The first manager created registers itself in `gm` and survives every scene
// load; a later one still reads the save file at its creation and then
// destroys itself. Everything else saves through the registered manager:
//
//   if (GameManager::gm) GameManager::gm->Save();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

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

  // Reads filePath into the colony state; a damaged file changes nothing and is reported.
  void Load();
};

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
