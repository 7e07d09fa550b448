// screen_layout_test.cpp: the class of a screen and the size of its layout
// units in CSS pixels, anchors on the safe area, and the camera's view.
#include "frontend/screen_layout.h"

#include <gtest/gtest.h>

#include "frontend/recorder.h"

namespace gs::test {
namespace {

// Checks the arithmetic that turns a screen's device pixels into layout units, then what rests on
// it: anchor points, conversion to pixels, the world view and object transforms. The layout tests
// build a screen, pass it to ScreenLayout::fit and compare the result with numbers worked out by
// hand. The last two also need a world, since their views depend on its camera. Each test makes
// its own layout and world, so their order does not matter.
struct ScreenCase {
  const char* name;
  ScreenDesc screen;
  ScreenClass expectedClass;
  float cssPerUnit;        // CSS pixels per layout unit
  float layoutW, layoutH;  // the whole screen in layout units
};

// Width and height are multiplied up to device pixels, but the insets stay in CSS pixels: 844 x
// 390 at ratio 3 becomes 2532 x 1170 with a left inset of 47.
ScreenDesc css(float w, float h, float ratio, SafeInsets insets = {}) { return {w * ratio, h * ratio, ratio, insets}; }

TEST(ScreenLayout, PicksTheClassAndGrowsWithinItButNeverShrinksBelowThePhone) {
  // In the compact rows the unit is the smaller of safe width / 640 and safe height / 360. The
  // notched phone has 750 x 369 safe, so 369 / 360 = 1.025 wins over 1.17. The regular rows never
  // go below 1, so the 1024 x 768 tablet keeps 1 and gets fewer units across than the 1280 of the
  // window.
  const ScreenCase cases[] = {
      {"640x360 phone at 2x", css(640, 360, 2), ScreenClass::Compact, 1, 640, 360},
      {"844x390 phone with a notch", css(844, 390, 2, {47, 0, 47, 21}), ScreenClass::Compact, 369.0f / 360, 844 / (369.0f / 360), 390 / (369.0f / 360)},
      {"932x430 phone", css(932, 430, 2), ScreenClass::Compact, 430.0f / 360, 932 / (430.0f / 360), 360},
      {"1024x768 tablet", css(1024, 768, 2), ScreenClass::Regular, 1, 1024, 768},
      {"1024x768 tablet with a home bar", css(1024, 768, 2, {0, 0, 0, 20}), ScreenClass::Regular, 1, 1024, 768},
      {"1280x720 window", css(1280, 720, 1), ScreenClass::Regular, 1, 1280, 720},
      {"1920x1080 window", css(1920, 1080, 1), ScreenClass::Regular, 1.5f, 1280, 720},
      {"a 1280x700 browser window is a big phone", css(1280, 700, 1), ScreenClass::Compact, 700.0f / 360, 1280 / (700.0f / 360), 360},
      {"a 480x270 window shrinks the phone layout", css(480, 270, 1), ScreenClass::Compact, 0.75f, 640, 360},
  };
  for (const ScreenCase& c : cases) {
    const ScreenLayout l = ScreenLayout::fit(c.screen);
    EXPECT_EQ(l.screenClass, c.expectedClass) << c.name;
    EXPECT_NEAR(l.cssPerUnit, c.cssPerUnit, 1e-3f) << c.name;
    EXPECT_NEAR(l.width, c.layoutW, 0.05f) << c.name;
    EXPECT_NEAR(l.height, c.layoutH, 0.05f) << c.name;
    // The scale is device pixels per layout unit, so it carries the pixel ratio as well: 1 x 2 = 2
    // for the first phone.
    EXPECT_NEAR(l.scale, c.cssPerUnit * c.screen.pixelRatio, 1e-3f) << c.name;
    EXPECT_NEAR(l.width * l.scale, c.screen.pixelWidth, 0.05f) << c.name;
  }
}

TEST(ScreenLayout, AnchorsStandOnTheSafeArea) {
  // A landscape phone with its notch on the left, its rounded corner on the right and a home bar.
  const ScreenLayout l = ScreenLayout::fit(css(844, 390, 3, {47, 0, 47, 21}));
  // Multiplying by k brings layout units back to CSS pixels, the unit of the insets.
  const float k = l.cssPerUnit;
  EXPECT_NEAR(l.anchorPoint(Anchor::BottomLeft).x * k, 47, 0.01f);
  EXPECT_NEAR(l.anchorPoint(Anchor::BottomLeft).y * k, 21, 0.01f);
  EXPECT_NEAR(l.anchorPoint(Anchor::TopRight).x * k, 844 - 47, 0.01f);
  // Y grows upwards and the top inset is 0, so the top anchor stands at the full 390.
  EXPECT_NEAR(l.anchorPoint(Anchor::TopRight).y * k, 390, 0.01f);
  EXPECT_NEAR(l.anchorPoint(Anchor::Center).x * k, 844 / 2.0f, 0.01f);
  // The centre is that of the safe area, not of the screen: halfway between 21 and 390 is 205.5.
  // Across, the two insets of 47 cancel out.
  EXPECT_NEAR(l.anchorPoint(Anchor::Center).y * k, (390 + 21) / 2.0f, 0.01f);
  // The safe area holds at least the phone's 640 x 360 units.
  EXPECT_GE(l.width - l.safe.left - l.safe.right, kCompactWidth - 0.01f);
  // Height is the tight side here, 369 / 1.025 = 360 with nothing to spare, so the tolerance
  // absorbs float rounding.
  EXPECT_GE(l.height - l.safe.top - l.safe.bottom, kCompactHeight - 0.01f);
}

TEST(ScreenLayout, CornerButtonsStayOnEveryScreen) {
  // A 180 x 60 button 100 x 40 units in from each corner, as the scenes place them.
  const std::pair<Anchor, Vec3> corners[] = {{Anchor::TopLeft, {100, -40, 0}},
                                             {Anchor::TopRight, {-100, -40, 0}},
                                             {Anchor::BottomLeft, {100, 40, 0}},
                                             {Anchor::BottomRight, {-100, 40, 0}}};
  for (const ScreenDesc& d : {css(1280, 720, 1), css(844, 390, 3, {47, 0, 47, 21}), css(1024, 768, 2),
                              css(400, 800, 2)}) {
    const ScreenLayout l = ScreenLayout::fit(d);
    for (const auto& [anchor, offset] : corners) {
      // The offset is in layout units, so it is added before the conversion to pixels.
      const Vec3 centre = l.toPixels(l.anchorPoint(anchor) + offset);
      // 90 and 30 are half the button's sides. At 1280 x 720 the left edge falls at 100 - 90 = 10
      // pixels.
      EXPECT_GE(centre.x - 90 * l.scale, -0.01f) << d.pixelWidth << "x" << d.pixelHeight;
      EXPECT_LE(centre.x + 90 * l.scale, d.pixelWidth + 0.01f) << d.pixelWidth << "x" << d.pixelHeight;
      EXPECT_GE(centre.y - 30 * l.scale, -0.01f) << d.pixelWidth << "x" << d.pixelHeight;
      EXPECT_LE(centre.y + 30 * l.scale, d.pixelHeight + 0.01f) << d.pixelWidth << "x" << d.pixelHeight;
    }
  }
}

TEST(ScreenLayout, TopLeftPointsAreCssPixelsYDown) {
  EXPECT_EQ(ScreenLayout::fit(1280, 720).fromTopLeft(10, 20), (Vec3{10, 700, 0}));
  // The flip happens in CSS pixels and the ratio comes last: (360 - 20) x 2 = 680.
  EXPECT_EQ(ScreenLayout::fit(css(640, 360, 2)).fromTopLeft(10, 20), (Vec3{20, 680, 0}));
}

TEST(WorldView, FollowsTheCameraAndItsScale) {
  auto world = frontendWorld("Buttons");
  const ScreenLayout l = ScreenLayout::fit(1280, 720);
  // The baseline before the camera below is added: 720 pixels at 72 per unit show 10 world units
  // from top to bottom.
  EXPECT_FLOAT_EQ(WorldView::of(*world, l).pixelsPerUnit, 72.0f);
  GameObject& camera = world->createObject("Main Camera");
  camera.localPosition = {5, 2, -10};
  camera.localScale = {2, 2, 1};
  // Computed afresh, now that the camera has its place and scale. A camera scale of 2 shows twice
  // as much world, which halves 72 to 36.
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
  // The object's origin lies one unit right of the centre, at 640 + 72 = 712, and the mirrored
  // half unit takes 36 off, giving 676.
  EXPECT_FLOAT_EQ(p.x, 640 + 72 - 36);  // local +x points left
  Vec3 back;
  // The negative scale must still be invertible, and back is read only once invert has reported
  // success.
  ASSERT_TRUE(x.invert(p, back));
  EXPECT_NEAR(back.x, 0.5f, 1e-5f);
  EXPECT_NEAR(back.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace gs::test
