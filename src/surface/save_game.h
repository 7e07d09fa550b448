// save_game.h: asks the scene's save manager to write the save file.
//
// The surface reaches the save manager by its class name so that a scene
// without one (a test scene, an early build) simply skips the save.
#pragma once

namespace gs {

class World;

// Runs "Save" on the save manager of the world, if there is one.
void saveGame(World& world);

}  // namespace gs
