// system_scenes.h: a scene directory holding the shipped star-system scenes
// next to a minimal "GenerationShip", so that a return or a death can load it,
// and a fixture that plays them on a new colony.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "support/fresh_dir.h"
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

// A seeded world over systemScenesDir() on a new colony, saving in a directory of the test's own.
class SystemScenesTest : public ::testing::Test {
 protected:
  explicit SystemScenesTest(std::uint64_t seed) : seed_(seed) {}

  void SetUp() override {
    resetColonyToNewGame();
    dataDir_ = test::freshTestDirectory();
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.scenesDir = systemScenesDir();
    desc.dataDirectory = dataDir_.string();
    desc.seed = seed_;
    world_ = std::make_unique<World>(desc);
  }
  void TearDown() override {
    world_.reset();
    std::filesystem::remove_all(dataDir_);
    resetColonyToNewGame();
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<World> world_;

 private:
  std::uint64_t seed_;
};

}  // namespace gs
