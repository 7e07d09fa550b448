// save_exchange.cpp: exports copied, imports checked, backed up and loaded.
#include "state/save_exchange.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/app_paths.h"
#include "platform/directory_change.h"
#include "platform/file_io.h"
#include "platform/localization_service.h"
#include "platform/log.h"
#include "platform/save_file_panel.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/logbook_exchange.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "state/shared_names.h"

namespace gs {

namespace {

constexpr const char* kExportPrefix = "generation-ship-";
constexpr const char* kExportSuffix = ".dat";
constexpr int kExportNamesTried = 100;  // one day's exports

}  // namespace

std::string exportFileName(std::time_t date) {
  std::tm local{};
  localtime_r(&date, &local);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &local);
  return kExportPrefix + std::string(day) + kExportSuffix;
}

std::string backupPathOf(const std::string& saveFile) { return saveFile + ".bak"; }

TransferOutcome copySaveInto(const std::string& saveFile, const std::string& folder, std::time_t now) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (!fileExists(saveFile)) return {TransferNews::ExportFailed, "there is no save yet"};
  if (!readWholeFile(saveFile, kMaxSaveFileBytes, bytes, reason))
    return {TransferNews::ExportFailed, "cannot read " + saveFile + ": " + reason};
  const std::string name = exportFileName(now);
  return copyInto(bytes, folder, name.substr(0, name.size() - std::char_traits<char>::length(kExportSuffix)),
                  kExportSuffix);
}

TransferOutcome copyInto(std::span<const std::uint8_t> bytes, const std::string& folder, const std::string& stem,
                         const std::string& suffix) {
  for (int n = 1; n <= kExportNamesTried; ++n) {
    // Built by appending, which keeps GCC 12's false overlap warning quiet at -O3.
    std::string path = folder + "/" + stem;
    if (n > 1) path.append("-").append(std::to_string(n));
    path += suffix;
    if (fileExists(path)) continue;
    // Nothing else in the folder is touched, and a file that appears at the name meanwhile stays.
    std::string reason;
    int error = 0;
    if (writeFileAtomically(path, bytes, reason, &error, {.keepExisting = true}))
      return {TransferNews::Copied, path};
    if (error != EEXIST) return {TransferNews::ExportFailed, reason};
  }
  return {TransferNews::ExportFailed, "every name for " + stem + suffix + " is taken in " + folder};
}

TransferOutcome copyKeptFileInto(const std::string& file, const std::string& folder) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (!readWholeFile(file, kMaxHandedOutBytes, bytes, reason))
    return {TransferNews::ExportFailed, "cannot read " + file + ": " + reason};
  return copyInto(bytes, folder, nameOf(file), "");
}

namespace {

// The candidate's bytes as Load would take them; a refusal when they are no save.
std::optional<TransferOutcome> readCandidate(const std::string& candidate, std::vector<std::uint8_t>& bytes) {
  std::string reason;
  bool tooLarge = false;
  // The save manager's own reading: the same limit and the same strict reader.
  if (!readWholeFile(candidate, kMaxSaveFileBytes, bytes, reason, &tooLarge))
    return TransferOutcome{tooLarge ? TransferNews::ImportTooLarge : TransferNews::ImportUnreadable, reason};
  if (bytes.empty()) return TransferOutcome{TransferNews::ImportEmpty, ""};
  PlayerData data;
  if (!readSaveStream(bytes, data, reason)) return TransferOutcome{TransferNews::ImportDamaged, reason};
  return std::nullopt;
}

// Makes `imported` the save and the save it replaces the backup, as one change of the data
// directory: both are written in full before either name changes, and the backup's name
// changes first, so that the previous save and the imported bytes are each whole under a
// known name at every moment. Bytes already in the backup swap places with the save.
TransferOutcome storeImport(std::span<const std::uint8_t> imported, const std::string& saveFile) {
  DirectoryChange change(directoryOf(saveFile), {.dataDirectory = true});
  if (!change.ok()) return {TransferNews::ImportNotKept, change.reason()};
  const std::string save = nameOf(saveFile), backup = nameOf(backupPathOf(saveFile));
  std::vector<std::uint8_t> previous, kept;
  std::string reason;
  // Read under the lock, so that no other game's save comes between.
  const bool hadSave = fileExists(saveFile);
  if (hadSave && !readWholeFile(saveFile, kMaxSaveFileBytes, previous, reason))
    return {TransferNews::ImportNotKept, "the save in place cannot be read for its backup: " + reason};
  const auto holds = [&](const std::vector<std::uint8_t>& bytes) {
    return std::equal(bytes.begin(), bytes.end(), imported.begin(), imported.end());
  };
  // The same file again leaves the backup of the one it first replaced.
  if (hadSave && holds(previous)) return {TransferNews::Imported, ""};
  const bool restoring = readWholeFile(backupPathOf(saveFile), kMaxSaveFileBytes, kept, reason) && holds(kept);
  if (hadSave && restoring) {
    change.exchange(save, backup, kMaxSaveFileBytes);
  } else {
    // A failed step makes every later one do nothing.
    if (hadSave) change.stage(backup, previous);
    change.stage(save, imported);
    change.commit();
  }
  if (!change.ok()) return {TransferNews::ImportNotKept, "cannot write the save and its backup: " + change.reason()};
  if (!hadSave) return {TransferNews::Imported, ""};
  return {TransferNews::ImportedWithBackup, backup};
}

}  // namespace

TransferOutcome replaceSave(const std::string& candidate, const std::string& saveFile) {
  std::vector<std::uint8_t> bytes;
  if (const std::optional<TransferOutcome> refused = readCandidate(candidate, bytes)) return *refused;
  return storeImport(bytes, saveFile);
}

TransferOutcome importSave(World& world, const std::string& candidate) {
  const std::string& dir = world.dataDirectory();
  std::vector<std::uint8_t> bytes;
  std::optional<TransferOutcome> refused = readCandidate(candidate, bytes);
  if (dir.empty()) refused = TransferOutcome{TransferNews::ImportNotKept, "the game has no data directory"};
  // The backup keeps the colony as it is being played, not only its last save.
  if (!refused && saveAsLeaving(world) == LeavingSave::Failed)
    refused = TransferOutcome{TransferNews::ImportNotKept,
                              "the colony being played could not be saved first: " + world.session().lastWrite().detail};
  const TransferOutcome outcome = refused ? *refused : storeImport(bytes, saveFileIn(dir));
  if (outcome.imported()) {
    importLogbookBeside(world, candidate);
    world.session().saveWritten({});
    world.session().setPaused(false);
    // The save manager of the new scene reads the file, as at a program start; the
    // language object kept across loads still speaks the old save's language.
    world.loadSceneNow(kShipScene);
    LocalizationService::setCurrentLanguageEverywhere(world, colony().ship.language);
  } else {
    logFault("cannot import " + candidate + ": " + (outcome.detail.empty() ? "the file is empty" : outcome.detail));
  }
  if (SaveFilePanel* panel = world.findBehaviour<SaveFilePanel>()) panel->tell(outcome);
  return outcome;
}

}  // namespace gs
