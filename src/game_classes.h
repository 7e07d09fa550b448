// game_classes.h: the registry of every behaviour class of the game.
//
// The platform knows no game class; whoever makes a world for the game's
// scenes hands it this registry:
//   World world({.classes = &gameClasses(), .dataDirectory = dir});
#pragma once

#include "platform/reflection.h"

namespace gs {

// Every class of the game, with the colony's class-wide fields (filled once, on first use).
const ClassRegistry& gameClasses();

}  // namespace gs
