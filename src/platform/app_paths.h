// app_paths.h: where the game keeps its save file, and where it puts an exported copy.
#pragma once

#include <string>

namespace gs {

// $XDG_DATA_HOME/generation-ship, else $HOME/.local/share/generation-ship, each
// only when the variable holds an absolute path; empty when neither does.
std::string defaultDataDirectory();

// The data directory of a run: `requested` when given, else the default, made
// when missing. `error` says why it cannot be used (the run stops); with no
// default at all `path` is empty and `warning` says that nothing will be saved.
struct DataDirectoryChoice {
  std::string path;
  std::string warning;
  std::string error;
};
DataDirectoryChoice chooseDataDirectory(const std::string& requested);

// Creates the directory and its parents when missing; false with a reason on failure.
bool ensureDirectory(const std::string& path, std::string& reason);

bool fileExists(const std::string& path);

// The user's downloads folder, as xdg-user-dirs names it: XDG_DOWNLOAD_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs (else $HOME/.config/user-dirs.dirs), else
// $HOME/Downloads; $HOME itself when that folder is missing; empty without an
// absolute HOME.
std::string downloadsDirectory();

}  // namespace gs
