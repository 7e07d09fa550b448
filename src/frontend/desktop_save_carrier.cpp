// desktop_save_carrier.cpp: the export into the downloads folder.
#include "frontend/desktop_save_carrier.h"

#include <ctime>

#include "frontend/leaving_save.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/world.h"
#include "state/game_manager.h"
#include "state/logbook_exchange.h"
#include "state/save_exchange.h"

namespace gs {

namespace {

// Copies the game's save, or a file the game has kept, into the downloads folder and reports the
// result as a TransferOutcome. exportSave first has the running game saved and then copies its
// file; handOut copies the given file without saving.
constexpr const char* kNoDownloads = "no downloads folder: HOME is not an absolute path";

}  // namespace

TransferOutcome DesktopSaveCarrier::exportSave() {
  // A value here is the reason to stop and goes back unchanged; an empty optional lets the export
  // go on.
  if (const std::optional<TransferOutcome> refused = saveBeforeExport(world_)) return *refused;
  if (world_.dataDirectory().empty()) return {TransferNews::ExportFailed, "the game has no data directory"};
  const std::string folder = downloadsDirectory();
  if (folder.empty()) return {TransferNews::ExportFailed, kNoDownloads};
  TransferOutcome outcome = copySaveInto(saveFileIn(world_.dataDirectory()), folder, std::time(nullptr));
  // The logbook must follow the copy, as outcome.detail tells where it goes. Its failure is logged
  // but leaves the outcome at Copied.
  std::string reason;
  // The logbook goes beside the copy; without it the copy is still the whole colony.
  if (outcome.news == TransferNews::Copied && !exportLogbookBeside(world_.session(), outcome.detail, reason))
    logFault("cannot put the logbook beside " + outcome.detail + ": " + reason);
  return outcome;
}

TransferOutcome DesktopSaveCarrier::handOut(const std::string& file) {
  const std::string folder = downloadsDirectory();
  if (folder.empty()) return {TransferNews::ExportFailed, kNoDownloads};
  return copyKeptFileInto(file, folder);
}

}  // namespace gs
