// first_drawn_frame_test.cpp: the front end draws a scene only once it has had
// a frame step (World::sceneFrames above 0, GameApp::frame). By then every
// label and state object of the ship shows the colony, never the scene file's
// placeholders ("9999/9999", every status green, "Healthy"), also right after
// a reload in the middle of play.
#include <gtest/gtest.h>

#include "ship/ship_test_support.h"

namespace gs::test {
namespace {

using FirstDrawnFrame = ShipSceneTest;

// What the resource bar and the condition pill must show for the colony as it is.
void expectTheColonyShown(const ShipSceneTest& t) {
  const ShipState& s = colony().ship;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(t.text(t.ship().resourcesText[k]),
              std::to_string(static_cast<int>(s.resourcesQuant[k])) + "/" + std::to_string(s.maxResourcesQuant[k]))
        << "slot " << k;
  EXPECT_EQ(t.shown(t.ship().PopulacaoSttsStts[0]), s.populationIsHealthy && !s.populationIsInConflict);
  EXPECT_EQ(t.shown(t.ship().PopulacaoSttsStts[2]), s.populationIsInConflict);
  EXPECT_EQ(t.shown(t.ship().EnergiaStts[1]), s.resourcesQuant[1] < static_cast<float>(s.maxResourcesQuant[1] / 4));
}

TEST_F(FirstDrawnFrame, AReloadInPlayShowsTheColonyInItsFirstDrawnFrame) {
  loadShip();
  step();
  // A riot breaks out: low energy and cargo on a healthy colony, the unrest timer about to run out.
  s().resourcesQuant = {10, 20, 60, 75};
  s().rawResources = {10, 0, 0, 0, 0, 0, 0};
  s().pontosDeInsatifacao = {1, 1, 0, 0, 1};
  s().counter = 14.99f;
  for (int frames = 0; world_->sceneFrames() > 0; ++frames) {
    ASSERT_LT(frames, 600) << "no riot broke out";
    step();
  }
  // The step that requested it performs the load: nothing of the new scene is drawn yet.
  ASSERT_EQ(world_->sceneFrames(), 0u);
  ASSERT_TRUE(s().populationIsInConflict);
  step();
  ASSERT_EQ(world_->sceneFrames(), 1u);
  expectTheColonyShown(*this);
}

TEST_F(FirstDrawnFrame, AStartShowsTheColonyInItsFirstDrawnFrame) {
  loadShip();
  EXPECT_EQ(world_->sceneFrames(), 0u);
  step();
  expectTheColonyShown(*this);
}

}  // namespace
}  // namespace gs::test
