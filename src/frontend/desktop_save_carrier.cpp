// desktop_save_carrier.cpp: the export into the downloads folder.
#include "frontend/desktop_save_carrier.h"

#include <ctime>

#include "frontend/leaving_save.h"
#include "platform/app_paths.h"
#include "platform/world.h"
#include "state/game_manager.h"
#include "state/save_exchange.h"

namespace gs {

// Exports by copying the save file on disk, so saveBeforeExport runs first and its refusal becomes
// the outcome. An empty data or downloads folder ends the export with a reason for the player
// before copySaveInto is given any path.
TransferOutcome DesktopSaveCarrier::exportSave() {
  if (const std::optional<TransferOutcome> refused = saveBeforeExport(world_)) return *refused;
  if (world_.dataDirectory().empty()) return {TransferNews::ExportFailed, "the game has no data directory"};
  const std::string folder = downloadsDirectory();
  if (folder.empty()) return {TransferNews::ExportFailed, "no downloads folder: HOME is not an absolute path"};
  return copySaveInto(saveFileIn(world_.dataDirectory()), folder, std::time(nullptr));
}

}  // namespace gs
