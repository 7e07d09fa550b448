// screen_layout_test.cpp: the layout fills any screen and anchors stay on it.
#include "frontend/screen_layout.h"

#include <gtest/gtest.h>

#include "frontend/recorder.h"

namespace gs::test {
namespace {

struct ScreenCase {
  const char* name;
  float w, h;
  float layoutW, layoutH;
};

TEST(ScreenLayout, WidensOrHeightensTheReference) {
  const ScreenCase cases[] = {{"16:9", 1920, 1080, 1280, 720},
                              {"19.5:9 phone", 2532, 1170, 2532.0f * 720 / 1170, 720},
                              {"4:3 desktop", 1024, 768, 1280, 960},
                              {"small 16:9", 640, 360, 1280, 720}};
  for (const ScreenCase& c : cases) {
    const ScreenLayout l = ScreenLayout::fit(c.w, c.h);
    EXPECT_NEAR(l.width, c.layoutW, 0.01f) << c.name;
    EXPECT_NEAR(l.height, c.layoutH, 0.01f) << c.name;
    EXPECT_NEAR(l.width * l.scale, c.w, 0.01f) << c.name;
  }
}

TEST(ScreenLayout, CornerButtonsStayOnEveryScreen) {
  // A 180 x 60 button 100 x 40 pixels in from each corner, as the scenes place them.
  const std::pair<Anchor, Vec3> corners[] = {{Anchor::TopLeft, {100, -40, 0}},
                                             {Anchor::TopRight, {-100, -40, 0}},
                                             {Anchor::BottomLeft, {100, 40, 0}},
                                             {Anchor::BottomRight, {-100, 40, 0}}};
  for (const auto& [w, h] : {std::pair{1280.f, 720.f}, {2532.f, 1170.f}, {1024.f, 768.f}, {800.f, 1280.f}}) {
    const ScreenLayout l = ScreenLayout::fit(w, h);
    for (const auto& [anchor, offset] : corners) {
      const Vec3 centre = l.toPixels(l.anchorPoint(anchor) + offset);
      EXPECT_GE(centre.x - 90 * l.scale, -0.01f) << w << "x" << h;
      EXPECT_LE(centre.x + 90 * l.scale, w + 0.01f) << w << "x" << h;
      EXPECT_GE(centre.y - 30 * l.scale, -0.01f) << w << "x" << h;
      EXPECT_LE(centre.y + 30 * l.scale, h + 0.01f) << w << "x" << h;
    }
  }
}

TEST(ScreenLayout, TopLeftPointsAreYDown) {
  const ScreenLayout l = ScreenLayout::fit(1280, 720);
  EXPECT_EQ(l.fromTopLeft(10, 20), (Vec3{10, 700, 0}));
}

TEST(WorldView, FollowsTheCameraAndItsScale) {
  auto world = frontendWorld("Buttons");
  const ScreenLayout l = ScreenLayout::fit(1280, 720);
  EXPECT_FLOAT_EQ(WorldView::of(*world, l).pixelsPerUnit, 72.0f);
  GameObject& camera = world->createObject("Main Camera");
  camera.localPosition = {5, 2, -10};
  camera.localScale = {2, 2, 1};
  const WorldView v = WorldView::of(*world, l);
  EXPECT_FLOAT_EQ(v.pixelsPerUnit, 36.0f);
  EXPECT_EQ(v.toPixels({5, 2, 0}), (Vec3{640, 360, 0}));
}

TEST(Xform, MirrorsAndInverts) {
  auto world = frontendWorld("Buttons");
  GameObject& o = world->createObject("Mirrored");
  o.look = Look{};
  o.localPosition = {1, 0, 0};
  o.localScale = {-1, 1, 1};
  const ScreenLayout l = ScreenLayout::fit(1280, 720);
  const Xform x = objectXform(o, l, WorldView::of(*world, l));
  const Vec3 p = x.apply(0.5f, 0);
  EXPECT_FLOAT_EQ(p.x, 640 + 72 - 36);  // local +x points left
  Vec3 back;
  ASSERT_TRUE(x.invert(p, back));
  EXPECT_NEAR(back.x, 0.5f, 1e-5f);
  EXPECT_NEAR(back.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace gs::test
