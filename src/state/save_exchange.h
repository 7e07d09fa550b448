// save_exchange.h: a save file handed out and one brought in. An export is
// a plain copy of playerInfo.dat under a dated name, and touches nothing else
// in the folder it goes to. An import reads the chosen file exactly as Load
// reads the save (the same size limit, the same strict reader); only when it
// reads whole does the game save the colony being played (where leaving
// would) and make the file the save, the previous save kept beside it as
// playerInfo.dat.bak. Both are written in full before either name changes
// (directory_change.h), so a crash or a full disk at any moment leaves the
// previous save and the imported bytes each whole under a known name, and a
// refused or failed import changes no file. Importing the backup itself swaps
// it with the save.
//
//   TransferOutcome o = importSave(world, "/home/me/Downloads/generation-ship-2025-01-31.dat");
//   if (!o.imported()) ... // refused: nothing changed, the save file card says why
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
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

// Writes `bytes` into `folder` as "<stem><suffix>", or with "-2", "-3" ... before the suffix
// when that name is taken; nothing already in the folder is replaced or removed.
TransferOutcome copyInto(std::span<const std::uint8_t> bytes, const std::string& folder, const std::string& stem,
                         const std::string& suffix);

// Copies `file` (a refused save the game set aside, of at most kMaxHandedOutBytes) into
// `folder` under its own name, as copyInto names it.
TransferOutcome copyKeptFileInto(const std::string& file, const std::string& folder);

// The largest kept file handed out whole; a refused save may be larger than any save.
inline constexpr std::size_t kMaxHandedOutBytes = std::size_t{64} << 20;

// Reads `candidate` as Load would and, when it reads whole, makes it `saveFile`,
// keeping the save it replaces as its backup. Refused, nothing is changed.
TransferOutcome replaceSave(const std::string& candidate, const std::string& saveFile);

// The import in a game: the colony saved first where leaving would save (a failed save
// refuses the import), then replaceSave on the data directory's save; imported, the
// session hears of the written save (the browser keeps it), play goes on unpaused
// and the ship scene loads from the new save, in its language. The save file card tells the outcome
// either way, and a refusal also gets one line.
TransferOutcome importSave(World& world, const std::string& candidate);

}  // namespace gs
