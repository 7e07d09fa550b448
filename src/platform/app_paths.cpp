// app_paths.cpp: the persistent data directory.
#include "platform/app_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gs {

std::string defaultDataDirectory() {
  // Only absolute paths count: a relative one would follow the current directory (the XDG rules say to ignore it).
  auto absolute = [](const char* variable) -> std::string {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
  };
  if (const std::string xdg = absolute("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/generation-ship";
  if (const std::string home = absolute("HOME"); !home.empty()) return home + "/.local/share/generation-ship";
  return "";
}

DataDirectoryChoice chooseDataDirectory(const std::string& requested) {
  DataDirectoryChoice c;
  c.path = requested.empty() ? defaultDataDirectory() : requested;
  std::string reason;
  if (c.path.empty())
    c.warning = "no data directory: neither XDG_DATA_HOME nor HOME is an absolute path; the game will not be saved";
  else if (!ensureDirectory(c.path, reason))
    c.error = "cannot use the data directory " + c.path + ": " + reason;
  return c;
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
