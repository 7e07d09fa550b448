// save_exchange.h: a save file handed out and one brought in. An export is
// a plain copy of playerInfo.dat under a dated name; an import reads the
// chosen file exactly as Load reads the save (the same size limit, the same
// strict reader) and replaces the save only when it reads back whole, the
// previous save first kept beside it as playerInfo.dat.bak. Both files are
// written as a save is (file_io.h), so a crash leaves the old one or the new.
//
//   TransferOutcome o = importSave(world, "/home/me/Downloads/generation-ship-2025-01-31.dat");
//   if (!o.imported()) ... // refused: nothing changed, the save file card says why
#pragma once

#include <ctime>
#include <string>

#include "platform/save_transfer.h"

namespace gs {

class World;

// The name an export made on `date` (local time) gets: "generation-ship-2025-01-31.dat".
std::string exportFileName(std::time_t date);

// The backup an import keeps of the save it replaces, beside it.
std::string backupPathOf(const std::string& saveFile);

// Copies `saveFile` into `folder` as exportFileName(now), or with "-2", "-3" ... before
// ".dat" when that name is taken: an earlier export is never overwritten.
TransferOutcome copySaveInto(const std::string& saveFile, const std::string& folder, std::time_t now);

// Reads `candidate` as Load would and, when it reads whole, makes it `saveFile`,
// keeping the save it replaces as its backup. Refused, nothing is changed.
TransferOutcome replaceSave(const std::string& candidate, const std::string& saveFile);

// The import in a game: replaceSave on the data directory's save; imported, the
// session hears of the written save (the browser keeps it), play goes on unpaused
// and the ship scene loads from the new save, in its language. The save file card tells the outcome
// either way, and a refusal also gets one line.
TransferOutcome importSave(World& world, const std::string& candidate);

}  // namespace gs
