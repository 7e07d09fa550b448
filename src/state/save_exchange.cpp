// save_exchange.cpp: exports copied, imports checked, backed up and loaded.
#include "state/save_exchange.h"

#include <cstdint>
#include <vector>

#include "platform/app_paths.h"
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

// The last part of a path.
std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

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
  const std::string stem = folder + "/" + name.substr(0, name.size() - std::char_traits<char>::length(kExportSuffix));
  for (int n = 1; n <= kExportNamesTried; ++n) {
    // Built by appending, which keeps GCC 12's false overlap warning quiet at -O3.
    std::string path = stem;
    if (n > 1) path.append("-").append(std::to_string(n));
    path += kExportSuffix;
    if (fileExists(path)) continue;
    if (!writeFileAtomically(path, bytes, reason)) return {TransferNews::ExportFailed, reason};
    return {TransferNews::Copied, path};
  }
  return {TransferNews::ExportFailed, "every name for today's export is taken in " + folder};
}

TransferOutcome replaceSave(const std::string& candidate, const std::string& saveFile) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  bool tooLarge = false;
  // The save manager's own reading: the same limit and the same strict reader.
  if (!readWholeFile(candidate, kMaxSaveFileBytes, bytes, reason, &tooLarge))
    return {tooLarge ? TransferNews::ImportTooLarge : TransferNews::ImportUnreadable, reason};
  if (bytes.empty()) return {TransferNews::ImportEmpty, ""};
  PlayerData data;
  if (!readSaveStream(bytes, data, reason)) return {TransferNews::ImportDamaged, reason};

  // The save it replaces goes to the backup first; a save that cannot be kept stays in place.
  std::vector<std::uint8_t> previous;
  const bool hadSave = fileExists(saveFile);
  if (hadSave && !readWholeFile(saveFile, kMaxSaveFileBytes, previous, reason))
    return {TransferNews::ImportNotKept, "the save in place cannot be read for its backup: " + reason};
  // The same file again leaves the backup of the one it first replaced.
  const bool sameSave = hadSave && previous == bytes;
  if (hadSave && !sameSave && !writeFileAtomically(backupPathOf(saveFile), previous, reason))
    return {TransferNews::ImportNotKept, "cannot keep the backup: " + reason};
  if (!sameSave && !writeFileAtomically(saveFile, bytes, reason)) return {TransferNews::ImportNotKept, reason};
  if (!hadSave || sameSave) return {TransferNews::Imported, ""};
  return {TransferNews::ImportedWithBackup, fileNameOf(backupPathOf(saveFile))};
}

TransferOutcome importSave(World& world, const std::string& candidate) {
  const std::string& dir = world.dataDirectory();
  const TransferOutcome outcome = dir.empty()
                                      ? TransferOutcome{TransferNews::ImportNotKept, "the game has no data directory"}
                                      : replaceSave(candidate, saveFileIn(dir));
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
