// leaving_save.h: the save made when the player leaves by closing the window
// or tab, or when a phone sends the page to the background.
#pragma once

#include <optional>

#include "platform/save_transfer.h"

namespace gs {

class World;

// Saves as the exit button does, but only on the ship scene with no journey,
// landing, reset, colony loss or scene load pending; a surface's gains are
// saved only by the return. True when it saved.
bool saveOnLeaving(World& world);

// An export's save first, so that the copy holds the moment's colony where leaving
// would save (elsewhere the copy is the last save). What to tell the player
// instead of exporting when that save failed; nullopt to go on.
std::optional<TransferOutcome> saveBeforeExport(World& world);

}  // namespace gs
