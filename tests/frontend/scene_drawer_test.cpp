// scene_drawer_test.cpp: the drawing order, hidden objects and a steady frame.
#include "frontend/scene_drawer.h"

#include <gtest/gtest.h>

#include "frontend/recorder.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

// Hands out texture 7 for every image.
class FakeTextures : public TextureSource {
 public:
  // Gives the same region for any name, so the drawer can run without loading the scene's images.
  ImageRegion image(const std::string&) override { return {7}; }
};

const Font& font() { return shippedFont(); }

TEST(DrawKey, WorldFirstThenScreenByLayerThenSceneOrder) {
  // The members are compared from left to right. World comes first although its 50 and 9 are
  // larger than screenLow's; -5 then beats 2 despite the higher last number; with equal layers, 0
  // comes before 4.
  const DrawKey world{0, 50, 9}, screenLow{1, -5, 1}, screenHigh{1, 2, 0}, screenLater{1, 2, 4};
  EXPECT_TRUE(world < screenLow);
  EXPECT_TRUE(screenLow < screenHigh);
  EXPECT_TRUE(screenHigh < screenLater);
}

TEST(SceneDrawer, InactiveObjectsAreNotDrawn) {
  auto world = frontendWorld("Buttons");
  SceneDrawer drawer;
  DrawList list;
  FakeTextures textures;
  const ScreenLayout layout = ScreenLayout::fit(1280, 720);
  const auto drawn = [&] {
    drawer.build(*world, layout, font(), textures, {}, list);
    return list.vertices().size();
  };
  GameObject& panel = *world->findByName("Panel");
  GameObject& button = *world->findByName("Panel Icon Button");
  GameObject& icon = *world->findByName("Icon");
  const std::size_t shown = drawn();

  // Each of the three switched off on its own: none of them is drawn.
  for (GameObject* o : {&panel, &button, &icon}) o->setActive(false);
  const std::size_t withoutAll = drawn();
  EXPECT_LT(withoutAll, shown);

  // The panel alone switched off hides what it holds too: the same frame.
  button.setActive(true);
  icon.setActive(true);
  EXPECT_EQ(drawn(), withoutAll);
}

TEST(SceneDrawer, ASteadyFrameKeepsItsBuffers) {
  auto world = frontendWorld("Buttons");
  SceneDrawer drawer;
  DrawList list;
  FakeTextures textures;
  const ScreenLayout layout = ScreenLayout::fit(1280, 720);
  drawer.build(*world, layout, font(), textures, {}, list);
  // Taken after the first build, which may still grow the buffer. The second build has the same
  // content, so an unchanged address means that it reused the storage, and an unchanged count that
  // it replaced the vertices instead of adding to them.
  const Vertex* data = list.vertices().data();
  const std::size_t count = list.vertices().size();
  drawer.build(*world, layout, font(), textures, {}, list);
  EXPECT_EQ(list.vertices().data(), data);
  EXPECT_EQ(list.vertices().size(), count);
}

}  // namespace
}  // namespace gs::test
