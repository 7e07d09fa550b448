// button_input_test.cpp: press, release and click from pointers and keys.
#include "frontend/button_input.h"

#include <gtest/gtest.h>

#include "frontend/recorder.h"

namespace gs::test {
namespace {

class ButtonInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::log().clear();
    world = frontendWorld("Buttons");
    layout = ScreenLayout::fit(1280, 720);
  }
  // A point from the top-left corner of the 1280 x 720 layout, as pixels.
  Vec3 at(float x, float y) const { return layout.fromTopLeft(x, y); }
  using Log = std::vector<std::string>;

  std::unique_ptr<World> world;
  ScreenLayout layout;
};

TEST_F(ButtonInputTest, TapInsideCallsPressReleaseThenClick) {
  ButtonInput input(*world);
  input.pointerDown(1, at(100, 620), layout);
  input.update();
  EXPECT_EQ(input.pressed().size(), 1u);
  input.pointerUp(1, at(105, 625), layout);
  EXPECT_EQ(Recorder::log(), (Log{"Down:Left Arrow", "Up:Left Arrow", "Tap:Left Arrow"}));
}

TEST_F(ButtonInputTest, SlidingOffReleasesWithoutClick) {
  ButtonInput input(*world);
  input.pointerDown(1, at(100, 620), layout);
  input.pointerMove(1, at(400, 620), layout);
  input.pointerUp(1, at(100, 620), layout);
  EXPECT_EQ(Recorder::log(), (Log{"Down:Left Arrow", "Up:Left Arrow"}));
}

TEST_F(ButtonInputTest, TwoFingersHoldTwoButtons) {
  ButtonInput input(*world);
  input.pointerDown(1, at(100, 620), layout);   // hold the arrow
  input.pointerDown(2, at(1180, 620), layout);  // tap fire meanwhile
  input.pointerUp(2, at(1180, 620), layout);
  input.update();
  ASSERT_EQ(input.pressed().size(), 1u);
  EXPECT_EQ(world->get(input.pressed()[0])->name, "Left Arrow");
  EXPECT_EQ(Recorder::log(), (Log{"Down:Left Arrow", "Down:Fire", "Up:Fire", "Tap:Fire"}));
}

TEST_F(ButtonInputTest, HitsOnlyTheTopmostActiveButton) {
  const ButtonInput input(*world);
  EXPECT_EQ(world->get(input.hit(at(640, 360), layout))->name, "Over");
  EXPECT_EQ(world->get(input.hit(at(720, 360), layout))->name, "Under");   // outside Over, inside Under
  EXPECT_FALSE(input.hit(at(640, 160), layout).valid());                   // the inactive button above
  EXPECT_FALSE(input.hit(at(1130, 570), layout).valid());                  // the corner of the round fire button
  EXPECT_EQ(world->get(input.hit(at(1180, 620), layout))->name, "Fire");
}

TEST_F(ButtonInputTest, APanelTakesTouchesButItsOwnButtonsAnswer) {
  const ButtonInput input(*world);
  // Beneath Panel (layer 2) lies under Panel (layer 3): the panel takes the touch.
  EXPECT_FALSE(input.hit(at(640 + 350, 360), layout).valid());
  // The panel's child button has layer 1 but draws above its parent; its icon counts as the button.
  EXPECT_EQ(world->get(input.hit(at(640 + 450, 360), layout))->name, "Panel Icon Button");
  EXPECT_EQ(world->get(input.hit(at(640 + 470, 360), layout))->name, "Panel Icon Button");
}

TEST_F(ButtonInputTest, AnOutlineOverAButtonLeavesItTheTouch) {
  const ButtonInput input(*world);
  // Ring, a selection outline drawn over Water, takes nothing.
  EXPECT_EQ(world->get(input.hit(at(640, 660), layout))->name, "Water");
  EXPECT_EQ(world->get(input.hit(at(640 + 22, 660), layout))->name, "Water");
}

TEST_F(ButtonInputTest, WorldButtonsAreHitThroughTheCamera) {
  const ButtonInput input(*world);
  // No camera: the origin in the middle, 10 units of height, so 72 pixels a unit.
  EXPECT_EQ(world->get(input.hit(at(640 + 3 * 72, 360), layout))->name, "World Box");
}

TEST_F(ButtonInputTest, KeysAndTheirWasdAliases) {
  ButtonInput input(*world);
  input.keyDown("A", layout);
  input.keyUp("A");
  input.keyDown("Space", layout);
  input.keyUp("Space");
  input.keyDown("Q", layout);  // bound to nothing
  input.keyUp("Q");
  EXPECT_EQ(Recorder::log(),
            (Log{"Down:Left Arrow", "Up:Left Arrow", "Tap:Left Arrow", "Down:Fire", "Up:Fire", "Tap:Fire"}));
}

TEST_F(ButtonInputTest, AnExactBindingBeatsAnAlias) {
  ButtonInput input(*world);
  input.keyDown("W", layout);  // "W" is bound to Water; nothing is bound to "Up"
  input.keyUp("W");
  input.keyDown("D", layout);  // nothing is bound to "D": it walks right, and here nothing answers "Right"
  input.keyUp("D");
  EXPECT_EQ(Recorder::log(), (Log{"Tap:Water"}));
}

TEST_F(ButtonInputTest, AKeyDoesNotPressAButtonACardCovers) {
  ButtonInput input(*world);
  input.keyDown("K", layout);  // bound to Beneath Panel, which the panel covers
  input.keyUp("K");
  EXPECT_TRUE(Recorder::log().empty());
  world->findByName("Panel")->setActive(false);
  input.keyDown("K", layout);
  input.keyUp("K");
  EXPECT_EQ(Recorder::log(), (Log{"Tap:Under Target"}));
}

TEST_F(ButtonInputTest, AHiddenButtonIsReleased) {
  ButtonInput input(*world);
  input.pointerDown(1, at(100, 620), layout);
  world->findByName("Left Arrow")->setActive(false);
  input.update();
  EXPECT_TRUE(input.pressed().empty());
  input.pointerUp(1, at(100, 620), layout);
  EXPECT_EQ(Recorder::log(), (Log{"Down:Left Arrow", "Up:Left Arrow"}));
}

TEST(KeyAlias, WasdWalksLikeTheArrows) {
  const std::pair<const char*, const char*> cases[] = {{"A", "Left"}, {"D", "Right"}, {"W", "Up"}, {"S", "Down"}, {"E", ""}};
  for (const auto& [key, alias] : cases) EXPECT_EQ(keyAlias(key), alias) << key;
}

}  // namespace
}  // namespace gs::test
