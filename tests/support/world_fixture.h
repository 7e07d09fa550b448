// world_fixture.h: a world over the test scenes, with a clean probe log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/world.h"
#include "support/probe.h"

namespace gs::test {

// A world over the test scenes that reads the test translations (tests/data/strings.json), with `scene` loaded.
inline std::unique_ptr<World> translatedTestWorld(const char* scene) {
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/scenes";
  desc.translationsFile = std::string(GS_TEST_DATA_DIR) + "/strings.json";
  desc.dataDirectory = ::testing::TempDir();
  auto world = std::make_unique<World>(desc);
  world->loadSceneNow(scene);
  return world;
}

// A world as the game makes one on the data directory `dir` (its settings and logbook beside the save);
// what it wrote on standard error as it started.
inline std::string startWorldOn(const std::string& dir, std::unique_ptr<World>& world) {
  world.reset();
  ::testing::internal::CaptureStderr();
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.dataDirectory = dir;
  world = std::make_unique<World>(desc);
  return ::testing::internal::GetCapturedStderr();
}

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.25f;

  void SetUp() override {
    probeLog().clear();
    Probe::shared = 0;
    WorldDesc desc;
    desc.classes = &testClasses();
    desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/scenes";
    desc.dataDirectory = ::testing::TempDir();
    desc.seed = 7;
    world = std::make_unique<World>(desc);
    world->loadSceneNow("Main");
  }

  GameObject& object(const char* name) {
    GameObject* o = world->findByName(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  Probe& probe(const char* name) { return *object(name).behaviour<Probe>(); }

  // Index of the first log entry equal to `entry`, or -1.
  static long logIndex(const std::string& entry) {
    auto& log = probeLog();
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : static_cast<long>(it - log.begin());
  }
  static long logCount(const std::string& entry) {
    auto& log = probeLog();
    return static_cast<long>(std::count(log.begin(), log.end(), entry));
  }

  std::unique_ptr<World> world;
};

}  // namespace gs::test
