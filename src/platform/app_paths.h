// app_paths.h: where the game keeps its save file.
#pragma once

#include <string>

namespace gs {

// $XDG_DATA_HOME/generation-ship, else ~/.local/share/generation-ship.
std::string defaultDataDirectory();

// Creates the directory and its parents when missing; false with a reason on failure.
bool ensureDirectory(const std::string& path, std::string& reason);

bool fileExists(const std::string& path);

}  // namespace gs
