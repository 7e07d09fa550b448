// asset_paths.h: where the game's shipped files (scenes, texts, images, font) are read from.
//
// Looked up at run time, never fixed at build time, so a build tree, an
// installed game and a moved one all start:
//   1. the folder named by --assets, else by $GENERATION_SHIP_ASSETS (only that one);
//   2. assets/ beside the executable (a build tree);
//   3. share/generation-ship in the executable's prefix (an installed game).
// The browser build reads the /assets it preloads.
//
//   std::string error;
//   if (!locateAssets(options.assetsDirectory, error)) { std::cerr << error; return 2; }
//   World world(desc);   // reads assetsDirectory() + "/scenes"
#pragma once

#include <string>
#include <vector>

namespace gs {

// The environment variable that names the assets folder.
inline constexpr const char* kAssetsVariable = "GENERATION_SHIP_ASSETS";

// The folders to try, in order: `chosen` alone when set, else `environment`
// alone when set, else the two places relative to `executableDirectory`.
std::vector<std::string> assetCandidates(const std::string& chosen, const std::string& environment,
                                         const std::string& executableDirectory);

// True when `directory` holds the game's files (its scenes/ folder).
bool holdsAssets(const std::string& directory);

// Picks the assets folder for the rest of the run; false with a message that
// names every place it looked when none holds the game's files.
bool locateAssets(const std::string& chosen, std::string& error);

// The folder locateAssets picked; the first candidate holding the files (or
// the first candidate) when it was never called, as in tests.
const std::string& assetsDirectory();

}  // namespace gs
