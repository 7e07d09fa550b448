// phone_play.h: the shipped scenes on a 640 x 360 phone at two pixels a CSS
// pixel, played through the front end's own placement and hit test, as a
// finger on the screen would, and through the runner's commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frontend/button_input.h"
#include "frontend/screen_placement.h"
#include "game_classes.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "ship/guide_memory.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "surface/expedition_report.h"
#include "support/fresh_dir.h"

namespace gs::test {

class PhonePlay {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  PhonePlay() : world(freshWorld()), runner(*world, kDt, out), input(*world), layout(ScreenLayout::fit(phone())) {}
  ~PhonePlay() {
    resetColonyToNewGame();
    resetGuide();
    expeditionNews() = {};
  }

  // Loads a scene and plays its first frame.
  void load(const std::string& scene) {
    world->loadSceneNow(scene);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      placer.apply(*world, layout);
      world->step(kDt);
    }
  }
  void run(const std::string& line) { runner.execute(line); }

  GameObject& object(const std::string& name) {
    GameObject* o = world->findByName(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // Where the middle of an object is drawn, in buffer pixels.
  Vec3 middleOf(const std::string& name) {
    placer.apply(*world, layout);
    return objectXform(object(name), layout, WorldView::of(*world, layout)).apply(0, 0);
  }
  // A finger down and up at a pixel, then one frame.
  void tapAt(Vec3 pixel) {
    input.pointerDown(1, pixel, layout);
    input.pointerUp(1, pixel, layout);
    frames(1);
  }
  // A finger on the middle of a button, which must be the thing that takes the touch there.
  void tap(const std::string& name) {
    const Vec3 middle = middleOf(name);
    ASSERT_EQ(input.hit(middle, layout), object(name).id()) << name << " is not within a finger's reach";
    tapAt(middle);
  }
  // Shown on the phone: active, and not left off by the phone's layout or page.
  bool inView(const std::string& name) {
    placer.apply(*world, layout);
    const GameObject& o = object(name);
    return o.activeInHierarchy() && !hiddenByLayout(o);
  }
  std::string text(const std::string& name) { return std::string(world->labelText(object(name))); }

  std::ostringstream out;
  std::unique_ptr<World> world;
  Runner runner;
  ButtonInput input;
  ScreenLayout layout;
  ScreenPlacer placer;

 private:
  // A new colony and a new player, in a world of its own.
  static std::unique_ptr<World> freshWorld() {
    resetColonyToNewGame();
    resetGuide();
    expeditionNews() = {};
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = freshTestDirectory();
    desc.seed = 3;
    return std::make_unique<World>(desc);
  }
  static ScreenDesc phone() {
    ScreenDesc d;
    d.pixelRatio = 2;
    d.pixelWidth = 1280;
    d.pixelHeight = 720;
    return d;
  }
};

}  // namespace gs::test
