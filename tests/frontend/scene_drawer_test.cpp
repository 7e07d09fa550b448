// scene_drawer_test.cpp: the drawing order, hidden objects and a steady frame.
#include "frontend/scene_drawer.h"

#include <gtest/gtest.h>

#include "frontend/recorder.h"
#include "support/phone_play.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

// Hands out texture 7 for every image.
class FakeTextures : public TextureSource {
 public:
  ImageRegion image(const std::string&) override { return {7}; }
};

const Font& font() { return shippedFont(); }

TEST(DrawKey, WorldFirstThenScreenByLayerThenSceneOrder) {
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
  const Vertex* data = list.vertices().data();
  const std::size_t count = list.vertices().size();
  drawer.build(*world, layout, font(), textures, {}, list);
  EXPECT_EQ(list.vertices().data(), data);
  EXPECT_EQ(list.vertices().size(), count);
}

// The vertices drawn in a colour.
std::size_t verticesOf(const DrawList& list, Color c) {
  std::size_t n = 0;
  for (const Vertex& v : list.vertices())
    n += v.r == static_cast<std::uint8_t>(c.r * 255 + 0.5f) && v.g == static_cast<std::uint8_t>(c.g * 255 + 0.5f) &&
         v.b == static_cast<std::uint8_t>(c.b * 255 + 0.5f);
  return n;
}

// What opaque looks across the whole screen hide is not drawn: under the interior's room, and under
// a panel's backdrop with the resource bar above it. A look that alone hides the screen starts the
// frame, drawn without blending and over no clear.
TEST(SceneDrawer, WhatOpaqueBandsHideIsNotDrawn) {
  PhonePlay play;
  play.load("GenerationShip");
  SceneDrawer drawer;
  DrawList list;
  FakeTextures textures;
  const Color sky = play.object("BackgroundRigel").look->color;  // behind the ship
  drawer.build(*play.world, play.layout, font(), textures, {}, list);
  EXPECT_EQ(list.opaqueCover(), 6u) << "the sky alone hides the screen: two triangles";
  EXPECT_GT(verticesOf(list, sky), 0u);
  play.run("press VisaoInterior");
  play.frames(1);
  drawer.build(*play.world, play.layout, font(), textures, {}, list);
  EXPECT_EQ(verticesOf(list, sky), 0u) << "the room hides the sky";
  EXPECT_EQ(list.opaqueCover(), 6u);
  play.run("press VisaoExterior");
  play.run("press Upgrades");
  play.frames(1);
  drawer.build(*play.world, play.layout, font(), textures, {}, list);
  EXPECT_EQ(verticesOf(list, sky), 0u) << "the bar and the panel's backdrop hide it together";
  EXPECT_EQ(list.opaqueCover(), 0u) << "no one look hides it all";
}

}  // namespace
}  // namespace gs::test
