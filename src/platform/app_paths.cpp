// app_paths.cpp: the persistent data directory.
#include "platform/app_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace gs {

namespace {

// Only absolute paths count: a relative one would follow the current directory (the XDG rules say to ignore it).
std::string absolute(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// XDG_DOWNLOAD_DIR of a user-dirs.dirs file: "$HOME/..." or an absolute path in quotes; empty when it names none.
std::string configuredDownloads(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  const std::string key = "XDG_DOWNLOAD_DIR=\"";
  std::string found;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (value.empty() || value[0] != '/') continue;
    found = value;  // the last line counts, as the shell that reads the file would have it
  }
  return found;
}

}  // namespace

std::string defaultDataDirectory() {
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

std::string downloadsDirectory() {
  const std::string home = absolute("HOME");
  if (home.empty()) return "";
  std::string config = absolute("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  for (const std::string& folder : {configuredDownloads(config + "/user-dirs.dirs", home), home + "/Downloads"})
    if (isDirectory(folder)) return folder;
  return home;
}

}  // namespace gs
