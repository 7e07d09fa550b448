// game_manager.cpp: registration of the save manager and its Save and Load.
#include "state/game_manager.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/app_paths.h"
#include "platform/directory_change.h"
#include "platform/file_io.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "state/shared_names.h"

namespace gs {

GameManager* GameManager::gm = nullptr;

namespace {

// One line naming the file and what went wrong; the game goes on.
void reportFailure(const char* action, const std::string& path, const std::string& reason) {
  logFault(std::string("cannot ") + action + " " + path + ": " + reason);
}

}  // namespace

std::string saveFileIn(const std::string& dataDirectory) { return dataDirectory + "/" + std::string(kSaveFileName); }

bool encodeSave(const ColonyState& state, std::vector<std::uint8_t>& bytes, std::string& reason) {
  bytes = writeSaveStream(capturePlayerData(state));
  if (bytes.size() > kMaxSaveFileBytes) {
    reason = "the save would be larger than the " + std::to_string(kMaxSaveFileBytes) + " bytes that a load reads";
    return false;
  }
  // The very checks of Load: a save that it would refuse is never written.
  PlayerData check;
  std::string why;
  if (!readSaveStream(bytes, check, why)) {
    reason = "the save could not be loaded again: " + why;
    return false;
  }
  return true;
}

GameManager::~GameManager() {
  if (gm == this) gm = nullptr;
}

void GameManager::describe(ClassBuilder<GameManager>& c) {
  c.privateField("filePath", &GameManager::filePath)
      .op("Save", &GameManager::Save)
      .op("Load", &GameManager::Load)
      .createsWithObject();
}

void GameManager::onCreate() {
  if (gm == nullptr) {
    gm = this;
  } else if (gm != this) {
    world().destroy(self().id());
  }
  world().keepAcrossLoads(self().id());
  // Without a data directory the game plays on and saves nothing (the program start said why).
  const std::string& dir = world().dataDirectory();
  filePath = dir.empty() ? std::string() : saveFileIn(dir);
  if (!filePath.empty() && fileExists(filePath)) Load();
}

void GameManager::Save() {
  SaveOutcome outcome;
  std::vector<std::uint8_t> bytes;
  std::string reason;
  int error = 0;
  if (filePath.empty()) {
    logFault("cannot save: the game has no data directory");
    outcome = {SaveProblem::Other, "the game has no data directory"};
  } else if (!encodeSave(colony(), bytes, reason) || !writeFileAtomically(filePath, bytes, reason, &error, {.dataDirectory = true})) {
    reportFailure("save", filePath, reason);
    outcome = {saveProblemOf(error), reason};
  }
  // The player is told too: the scene's notices show a mark, or the failure in words.
  world().session().saveWritten(outcome);
}

void GameManager::Load() {
  std::vector<std::uint8_t> bytes;
  PlayerData data;
  std::string reason;
  // Reading and every check finish before the first field of the colony changes.
  if (!readWholeFile(filePath, kMaxSaveFileBytes, bytes, reason) || !readSaveStream(bytes, data, reason)) {
    setAsideRefused(reason);
    return;
  }
  applyPlayerData(data, colony());
}

void GameManager::setAsideRefused(const std::string& reason) {
  // Only a file can hold a colony: a folder or a pipe at the name stays, and saves say they cannot replace it.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(filePath, ec)) {
    reportFailure("load", filePath, reason);
    return;
  }
  DirectoryChange change(directoryOf(filePath), {.dataDirectory = true});
  // Read again under the lock: another game may have saved a good file meanwhile.
  std::vector<std::uint8_t> bytes;
  PlayerData data;
  std::string again;
  if (change.ok() && readWholeFile(filePath, kMaxSaveFileBytes, bytes, again) && readSaveStream(bytes, data, again)) {
    applyPlayerData(data, colony());
    return;
  }
  const std::string aside = change.setAside(nameOf(filePath), kRefusedSaveTag, std::time(nullptr), kRefusedSavesKept);
  if (aside.empty()) {
    reportFailure("load", filePath, reason + "; it cannot be moved out of the way of the next save either: " +
                                        change.reason());
    return;
  }
  reportFailure("load", filePath, reason + "; it is kept as " + change.pathOf(aside) + " and the game plays on without it");
  world().session().saveSetAside({aside, change.pathOf(aside), reason});
}

LeavingSave saveAsLeaving(World& world) {
  if (world.currentScene().empty()) return LeavingSave::NotStarted;
  if (world.currentScene() != kShipScene) return LeavingSave::Expedition;
  // Journeys, landings and resets wait as delayed operations; a save now would land
  // between their steps. Feedback effects waiting to expire change nothing saved.
  if (world.sceneChangePending()) return LeavingSave::SceneChanging;
  GameManager* manager = world.findBehaviour<GameManager>();
  if (!manager) return LeavingSave::NoSaveManager;
  manager->Save();
  return world.session().lastWrite().ok() ? LeavingSave::Saved : LeavingSave::Failed;
}

}  // namespace gs
