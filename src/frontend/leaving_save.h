// leaving_save.h: the save made when the player leaves by closing the window
// or tab, or when a phone sends the page to the background.
#pragma once

namespace gs {

class World;

// Saves as the exit button does, but only on the ship scene with no journey,
// landing, reset, colony loss or scene load pending; a surface's gains are
// saved only by the return. True when it saved.
bool saveOnLeaving(World& world);

}  // namespace gs
