// system_scenes.h: a scene directory holding the shipped star-system scenes
// next to a minimal "GenerationShip", so that a return or a death can load it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/star_names.h"

namespace gs {


// Fills the directory (again on every call) and returns its path. Each test
// process has its own: ctest runs them side by side, and a file rewritten
// while another process reads it would read cut short.
inline std::string systemScenesDir() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("surface_system_scenes_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const std::string& name : starNames())
    fs::copy_file(fs::path(GS_ASSETS_DIR) / "scenes" / (name + ".json"), dir / (name + ".json"),
                  fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(GS_TEST_DATA_DIR) / "surface" / "GenerationShip.json", dir / "GenerationShip.json",
                fs::copy_options::overwrite_existing);
  return dir.string();
}

}  // namespace gs
