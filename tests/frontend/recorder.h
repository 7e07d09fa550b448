// recorder.h: a behaviour for the front-end tests whose button operations
// write "Op:Object" into a shared log.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"
#include "platform/world.h"

namespace gs::test {

class Recorder : public Behaviour {
 public:
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  static void describe(ClassBuilder<Recorder>& c) {
    c.op("Down", &Recorder::Down).op("Up", &Recorder::Up).op("Tap", &Recorder::Tap);
  }
  void Down() { log().push_back("Down:" + self().name); }
  void Up() { log().push_back("Up:" + self().name); }
  void Tap() { log().push_back("Tap:" + self().name); }
};

// The registry of the front-end test scenes.
inline const ClassRegistry& recorderClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    r.add<Recorder>("Recorder");
    return r;
  }();
  return registry;
}

// A world over tests/data/frontend with `scene` loaded.
inline std::unique_ptr<World> frontendWorld(const char* scene) {
  WorldDesc desc;
  desc.classes = &recorderClasses();
  desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/frontend/buttons";
  desc.dataDirectory = ::testing::TempDir();
  auto world = std::make_unique<World>(desc);
  world->loadSceneNow(scene);
  return world;
}

}  // namespace gs::test
