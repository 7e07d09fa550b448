// held_buttons_test.cpp: a held repeating button, as a finger or a key holds
// it: its clicks come after a short delay at a steady rate, each one exactly
// what a tap does by the rules, none more when it is let go; a collect button
// stops once its deposit is out of reach.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/button_input.h"
#include "frontend/screen_layout.h"
#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class HeldButtons : public ::testing::Test {
 protected:
  void SetUp() override { resetColonyToNewGame(); }
  void TearDown() override { resetColonyToNewGame(); }

  // A fresh game of the shipped `scene`, seeded alike every time.
  void open(const char* scene, std::uint64_t seed) {
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = freshTestDirectory();
    desc.seed = seed;
    world = std::make_unique<World>(desc);
    world->loadSceneNow(scene);
  }
  // Inside the ship, with energy for twenty extractions.
  void start() {
    resetColonyToNewGame();
    colony().ship.resourcesQuant[Energia] = 100;
    open("GenerationShip", 7);
    world->step(kDt);
    world->call(*world->findBehaviour(*world->classes().find("SpaceShipManager")), "VisaoInterior");
    world->step(kDt);
  }
  Vec3 middleOf(const std::string& name) const {
    const GameObject* o = world->findByName(name);
    return objectXform(*o, layout, WorldView::of(*world, layout)).apply(0, 0);
  }
  float carbon() const { return colony().ship.rawResources[Carbono]; }

  // Steps `frames` frames, the input's update after each as the window does; the frames at which carbon grew.
  std::vector<int> hold(ButtonInput& input, int frames) {
    std::vector<int> gains;
    for (int f = 0; f < frames; ++f) {
      const float before = carbon();
      world->step(kDt);
      input.update();
      if (carbon() > before) gains.push_back(f);
    }
    return gains;
  }

  const ScreenLayout layout = ScreenLayout::fit(1280, 720);
  std::unique_ptr<World> world;
};

TEST_F(HeldButtons, AHeldExtractRepeatsAtItsRateAndEachRepeatIsOneTap) {
  start();
  ButtonInput input(*world);
  const Vec3 button = middleOf("ObterCarbonoButton");
  input.pointerDown(1, button, layout);
  const std::vector<int> gains = hold(input, 120);  // two seconds
  // The first click 0.4 s in, then one every 0.15 s: 11 in two seconds, none more at the release.
  ASSERT_EQ(gains.size(), 11u);
  for (std::size_t i = 1; i < gains.size(); ++i) EXPECT_NEAR(gains[i] - gains[i - 1], 0.15 / kDt, 1.01) << i;
  EXPECT_NEAR(gains[0], 0.4 / kDt, 1.01);
  input.pointerUp(1, button, layout);
  const ShipState held = colony().ship;

  // The same game, tapped at the same frames: the same colony, to the last random draw.
  start();
  ButtonInput taps(*world);
  std::size_t next = 0;
  for (int f = 0; f < 120; ++f) {
    world->step(kDt);
    if (next < gains.size() && gains[next] == f) {
      taps.pointerDown(1, button, layout);
      taps.pointerUp(1, button, layout);
      ++next;
    }
  }
  EXPECT_EQ(colony().ship.rawResources, held.rawResources);
  EXPECT_EQ(colony().ship.resourcesQuant[Energia], held.resourcesQuant[Energia]);
}

TEST_F(HeldButtons, AShortTapClicksOnceAtTheReleaseAndAKeyRepeatsToo) {
  start();
  ButtonInput input(*world);
  const Vec3 button = middleOf("ObterCarbonoButton");
  input.pointerDown(1, button, layout);
  EXPECT_TRUE(hold(input, 18).empty());  // 0.3 s: not yet a repeat
  input.pointerUp(1, button, layout);
  EXPECT_GT(carbon(), 0.0f);
  const float tapped = carbon();
  // The key of Extract carbon, held a second: the first click at 0.4 s, then every 0.15 s.
  input.keyDown("4", layout);
  EXPECT_EQ(hold(input, 60).size(), 5u);
  input.keyUp("4");
  EXPECT_GT(carbon(), tapped);
}

TEST_F(HeldButtons, TheHeldButtonBlinksAtEachRepeat) {
  start();
  ButtonInput input(*world);
  input.pointerDown(1, middleOf("ObterCarbonoButton"), layout);
  int letGo = 0;
  for (int f = 0; f < 120; ++f) {
    world->step(kDt);
    input.update();
    letGo += input.pressed().empty();
  }
  // Each of the 11 clicks shows the button let go for a frame or so (0.05 s at 60 frames a second).
  EXPECT_GE(letGo, 11);
  EXPECT_LE(letGo, 11 * 4);
}

TEST_F(HeldButtons, ACollectButtonStopsOnceItsDepositIsOutOfReach) {
  resetColonyToNewGame();
  colony().ship.bodySelection = 1;
  open("Rigel", 3);
  // Rigel I's first deposit: carbon at (5, 2). The astronaut stands by it.
  GameObject* astronaut = world->findByName("Astronaut");
  astronaut->localPosition = {5, 1, 0};
  world->step(kDt);
  ButtonInput input(*world);
  input.pointerDown(1, middleOf("CollectCarbonButton"), layout);
  EXPECT_GT(hold(input, 60).size(), 3u);
  const float gathered = carbon();
  astronaut->localPosition = {-20, -20, 0};  // far from every deposit
  EXPECT_LE(hold(input, 120).size(), 1u);    // at most the click due as the button hides
  EXPECT_LE(carbon() - gathered, 4.0f);
  EXPECT_TRUE(input.pressed().empty());
}

}  // namespace
}  // namespace gs::test
