// leaving_save.cpp: what leaving did to the save file, and the save an export makes first.
#include "frontend/leaving_save.h"

#include "platform/app_paths.h"
#include "platform/world.h"

namespace gs {

// Builds the line from two facts: the outcome the caller passes in and whether a save file exists
// now. A missing data directory is dealt with first, because without one there is no file name to
// put in the line.
std::string leavingLine(World& world, LeavingSave what) {
  const std::string& dir = world.dataDirectory();
  if (dir.empty()) return "nothing was saved on leaving: the game has no data directory";
  const std::string file = saveFileIn(dir);
  if (what == LeavingSave::Saved) return "saved the colony in " + file + " on leaving";
  const char* why = "";
  // There is no default case, so a compiler that checks enum switches can point out a value added
  // later. Saved has already returned above and is listed to keep the switch complete.
  switch (what) {
    case LeavingSave::NotStarted: why = "the game had not begun to play"; break;
    case LeavingSave::Expedition: why = "an expedition's gains are saved when the astronaut returns to the ship"; break;
    case LeavingSave::SceneChanging: why = "a journey, landing or reload was under way"; break;
    case LeavingSave::NoSaveManager: why = "this scene has no save manager"; break;
    case LeavingSave::Failed: why = "the save failed (see above)"; break;
    case LeavingSave::Saved: break;
  }
  // "Left as it was" would be false with no file there, so that case gets its own wording.
  if (!fileExists(file)) return std::string("nothing was saved on leaving, and there is no save yet: ") + why;
  return "left " + file + " as it was on leaving: " + why;
}

std::optional<TransferOutcome> saveBeforeExport(World& world) {
  // Every outcome but Failed lets the export go on, even those where no save was made.
  if (saveAsLeaving(world) != LeavingSave::Failed) return std::nullopt;
  return TransferOutcome{TransferNews::ExportFailed,
                         "the game could not save first: " + world.session().lastWrite().detail};
}

}  // namespace gs
