// leaving_save.h: the save made when the player leaves by closing the window
// or tab, a stop signal, or a phone sending the page to the background (the
// rule of when it may save is saveAsLeaving, state/game_manager.h), the one
// line the window writes about it as it closes, and the save an export makes
// first.
#pragma once

#include <optional>
#include <string>

#include "platform/save_transfer.h"
#include "state/game_manager.h"

namespace gs {

class World;

// What leaving did to the save file, in one line for the log: saved, or left as it was and why.
std::string leavingLine(World& world, LeavingSave what);

// An export's save first, so that the copy holds the moment's colony where leaving
// would save (elsewhere the copy is the last save). What to tell the player
// instead of exporting when that save failed; nullopt to go on.
std::optional<TransferOutcome> saveBeforeExport(World& world);

}  // namespace gs
