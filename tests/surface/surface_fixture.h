// surface_fixture.h: a small surface scene for the surface tests.
//
// Loads tests/data/surface/SurfaceBase (an astronaut with its labels, sounds,
// buttons, a weapon and templates) into a seeded world; tests add the deposits,
// hazards and creatures they need from code and drive fixed 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "surface/player.h"

namespace gs {

// "Name" followed by a number; built by appending, which keeps GCC 12's -Wrestrict quiet at -O3.
inline std::string numbered(const char* name, int n) {
  std::string s = name;
  s += std::to_string(n);
  return s;
}

class SurfaceTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    resetColonyToNewGame();
    dataDir_ = std::filesystem::path(::testing::TempDir()) /
               ("surface_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dataDir_);
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.scenesDir = std::string(GS_TEST_DATA_DIR) + "/surface";
    desc.dataDirectory = dataDir_.string();
    desc.seed = 20261223;
    world_ = std::make_unique<World>(desc);
    colony().player.health = 10.0f;
    world_->loadSceneNow("SurfaceBase");
  }

  void TearDown() override {
    world_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  World& world() { return *world_; }
  GameObject& obj(const std::string& name) {
    GameObject* o = world_->findByName(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  GameObject& astronaut() { return obj("Astronaut"); }
  Player& player() { return *astronaut().behaviour<Player>(); }

  // Runs n frames of 1/60 s.
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world_->step(dt);
  }

  // A new object carrying behaviour T, whose fields `setup` fills before its creation step runs.
  template <class T>
  T& add(const char* cls, const std::string& name, Vec3 position, const std::function<void(T&)>& setup = {},
         const std::string& tag = "Untagged") {
    GameObject& o = world_->createObject(name);
    o.tag = tag;
    o.localPosition = position;
    o.setActive(false);
    T& b = static_cast<T&>(world_->addBehaviour(o, *world_->classes().find(cls)));
    if (setup) setup(b);
    o.setActive(true);
    return b;
  }

  // A plain object (a button, a symbol, an eruption) to hand to a behaviour's fields.
  ObjectRef plain(const std::string& name, bool active = true) {
    GameObject& o = world_->createObject(name);
    o.setActive(active);
    return {o.id()};
  }

  TemplateRef templ(const std::string& name) { return {obj(name).id()}; }

  // Number of live copies of a template (objects with its name that are not the template).
  int copies(const std::string& name) {
    int n = 0;
    for (ObjectId id : world_->objects())
      if (GameObject* o = world_->get(id); o && o->name == name && !o->isTemplate() && !o->destroyPending()) ++n;
    return n;
  }

  std::string text(const std::string& name) { return std::string(world_->labelText(obj(name))); }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<World> world_;
};

}  // namespace gs
