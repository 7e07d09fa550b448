// session_fixture.h: the shipped scenes played through taps and keys on a
// 1280 x 720 screen, as the tests of the session's controls play them.
#pragma once

#include <memory>
#include <string>

#include "frontend/button_input.h"
#include "frontend/screen_layout.h"
#include "ship/ship_test_support.h"

namespace gs::test {

class SessionControls : public ShipSceneTest {
 protected:
  void SetUp() override {
    ShipSceneTest::SetUp();
    useShippedScenes();
    input = std::make_unique<ButtonInput>(*world_);
  }
  void TearDown() override {
    input.reset();
    ShipSceneTest::TearDown();
  }
  void startShip() {
    loadShip();
    step();
  }
  void startSurface() {
    s().bodySelection = 1;
    world_->loadSceneNow("Rigel");
    input = std::make_unique<ButtonInput>(*world_);
    step();
  }
  // Lands on Rigel's first body as the player does: the landing saves, then the body's scene plays.
  void landOnRigel() {
    startShip();
    s().resourcesQuant[1] = 90;
    press("SelecionarCorpoCeleste", 1);
    press("GoToPlanet");
    run(2.1f);
    ASSERT_EQ(world_->currentScene(), "Rigel");
    input = std::make_unique<ButtonInput>(*world_);
    step();
  }
  // A tap on the middle of an object, where the player's finger lands.
  void tap(const std::string& name) {
    const Vec3 p = objectXform(object(name), layout, WorldView::of(*world_, layout)).apply(0, 0);
    input->pointerDown(1, p, layout);
    input->pointerUp(1, p, layout);
  }
  void key(const char* name) {
    input->keyDown(name, layout);
    input->keyUp(name);
  }
  bool paused() const { return world_->session().paused(); }

  ScreenLayout layout = ScreenLayout::fit(1280, 720);
  std::unique_ptr<ButtonInput> input;
};

}  // namespace gs::test
