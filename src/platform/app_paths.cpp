// app_paths.cpp: the persistent data directory.
#include "platform/app_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gs {

std::string defaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/generation-ship";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/generation-ship";
}

bool ensureDirectory(const std::string& path, std::string& reason) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(path, ec)) {
    reason = "exists but is not a directory";
    return false;
  }
  return true;
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace gs
