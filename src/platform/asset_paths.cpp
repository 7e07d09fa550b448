// asset_paths.cpp: finding the shipped files relative to the running program.
#include "platform/asset_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gs {

namespace {

namespace fs = std::filesystem;

// Turns a named folder, the environment or the executable's own place into an ordered list of
// candidates, and keeps the first one with a scenes folder in one string shared by the rest of the
// run. locateAssets searches and explains a failure; assetsDirectory searches by itself only while
// that string is empty, so a folder chosen by option must go through locateAssets first.
std::string picked;  // set once by locateAssets or the first assetsDirectory()

// The folder of the running executable; empty when the system does not say.
std::string executableDirectory() {
  std::error_code ec;
  // The error_code form does not throw on a failed read: without a readable /proc the result is
  // just empty.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

std::vector<std::string> candidatesForThisRun(const std::string& chosen) {
#ifdef __EMSCRIPTEN__
  (void)chosen;
  return {"/assets"};
#else
  const char* environment = std::getenv(kAssetsVariable);
  return assetCandidates(chosen, environment ? environment : "", executableDirectory());
#endif
}

}  // namespace

std::vector<std::string> assetCandidates(const std::string& chosen, const std::string& environment,
                                         const std::string& executableDirectory) {
  // A named folder is the sole candidate, so a mistyped one fails instead of quietly falling back.
  if (!chosen.empty()) return {chosen};
  if (!environment.empty()) return {environment};
  if (executableDirectory.empty()) return {};
  const fs::path beside(executableDirectory);
  // Normalising works on the text alone, so neither folder has to exist yet.
  return {(beside / "assets").string(), (beside / GS_ASSETS_FROM_EXECUTABLE).lexically_normal().string()};
}

bool holdsAssets(const std::string& directory) {
  std::error_code ec;
  return fs::is_directory(fs::path(directory) / "scenes", ec);
}

bool locateAssets(const std::string& chosen, std::string& error) {
  const std::vector<std::string> candidates = candidatesForThisRun(chosen);
  for (const std::string& c : candidates)
    if (holdsAssets(c)) {
      picked = c;
      return true;
    }
  error = "cannot find the game's files (a folder with scenes/ in it); looked in";
  for (const std::string& c : candidates) error += " " + c;
  if (candidates.empty()) error += " no place: the program's own folder is unknown";
  error += ". Name the folder with --assets DIR or ";
  error += kAssetsVariable;
  return false;
}

const std::string& assetsDirectory() {
  if (picked.empty()) {
    std::string unused;
    if (!locateAssets("", unused)) {
      const std::vector<std::string> candidates = candidatesForThisRun("");
      // Even a failed search leaves a non-empty path, so later calls return it without searching
      // again.
      picked = candidates.empty() ? "assets" : candidates.front();
    }
  }
  return picked;
}

}  // namespace gs
