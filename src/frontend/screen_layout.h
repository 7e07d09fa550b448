// screen_layout.h: where things land on the screen.
//
// The interface is laid out in layout units, which are CSS pixels (device-
// independent pixels) times a factor of at least 1, so a button of 44 units
// is at least 44 CSS pixels under the finger on every screen. There are two
// classes of screen, each with its own placement of the interface:
//   compact   phones and small windows: laid out for a safe area of 640 x 360 units
//   regular   tablets and desktops, when the safe area holds 1024 x 720 CSS pixels:
//             laid out for 1024 x 720 units
// A screen larger than its class's minimum grows the layout by the smaller of
// its two ratios (a 1920 x 1080 window shows the regular layout 1.5 times as
// big); the other direction gets more room. Only a screen smaller than 640 x
// 360 CSS pixels shrinks the compact layout, so that nothing is cut off.
//
// The safe area is the part of the screen no notch, rounded corner or home
// indicator covers (the page reads CSS env(safe-area-inset-*)). Screen
// objects stand relative to an anchor, a corner, edge or the centre of the
// safe area (the first anchor off centre from the object up), in layout units,
// x right and y up. Backgrounds and bars reach past the safe area to the
// screen's edges by being larger than it. The world view (through the camera)
// fills the whole screen and scales with its height.
//
// A screen object's own position, scale, look size, anchor and label size
// are its regular placement; its "layout" in the scene file gives the compact
// one and puts rows on paged panels (screen_placement.h applies them).
#pragma once

#include "platform/components.h"
#include "platform/vec3.h"

namespace gs {

class World;
class GameObject;

inline constexpr float kLayoutWidth = 1280.0f;  // the desktop window's default size, in CSS pixels
inline constexpr float kLayoutHeight = 720.0f;
inline constexpr float kCameraHeight = 10.0f;  // world units seen by a camera of scale 1
inline constexpr float kCompactWidth = 640.0f, kCompactHeight = 360.0f;    // the compact class's safe area
inline constexpr float kRegularWidth = 1024.0f, kRegularHeight = 720.0f;   // the regular class's safe area

enum class ScreenClass { Compact = 0, Regular = 1 };

// Edges of the screen that the safe area leaves out.
struct SafeInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

// A screen as the window or the page reports it.
struct ScreenDesc {
  float pixelWidth = kLayoutWidth, pixelHeight = kLayoutHeight;  // the drawing buffer
  float pixelRatio = 1.0f;                                       // buffer pixels per CSS pixel
  SafeInsets insets;                                             // in CSS pixels
  friend bool operator==(const ScreenDesc&, const ScreenDesc&) = default;
};

struct ScreenLayout {
  float pixelWidth = kLayoutWidth, pixelHeight = kLayoutHeight;  // the drawing buffer
  float pixelRatio = 1.0f;                                       // buffer pixels per CSS pixel
  float cssPerUnit = 1.0f;                                       // CSS pixels per layout unit
  float scale = 1.0f;                                            // buffer pixels per layout unit
  float width = kLayoutWidth, height = kLayoutHeight;            // the whole screen, in layout units
  SafeInsets safe;                                               // in layout units
  ScreenClass screenClass = ScreenClass::Regular;
  // Where the world view draws the camera's point, in layout units from the bottom left: the
  // screen's centre, unless the placed controls leave it elsewhere (ScreenPlacer, open_view.h).
  Vec3 cameraPoint{kLayoutWidth * 0.5f, kLayoutHeight * 0.5f, 0};

  // The layout of a screen.
  static ScreenLayout fit(const ScreenDesc& screen);
  // A screen of this many pixels, one per CSS pixel, with nothing covered.
  static ScreenLayout fit(float pixelWidth, float pixelHeight) { return fit(ScreenDesc{pixelWidth, pixelHeight, 1.0f, {}}); }
  // An anchor's point on the safe area, in layout units from the screen's bottom left.
  Vec3 anchorPoint(Anchor anchor) const;
  // A layout point in buffer pixels.
  Vec3 toPixels(Vec3 layoutPoint) const { return {layoutPoint.x * scale, layoutPoint.y * scale, 0}; }
  // A point given in CSS pixels from the screen's top-left corner, y down, as buffer pixels.
  Vec3 fromTopLeft(float x, float y) const { return {x * pixelRatio, pixelHeight - y * pixelRatio, 0}; }
};

struct WorldView {
  Vec3 center;
  float pixelsPerUnit = 72.0f;
  float pixelWidth = kLayoutWidth, pixelHeight = kLayoutHeight;

  // The view of the object named "Main Camera" (or the origin) on this screen, its point drawn at
  // the layout's camera point.
  static WorldView of(const World& world, const ScreenLayout& layout);
  Vec3 toPixels(Vec3 worldPoint) const {
    return {(worldPoint.x - center.x) * pixelsPerUnit + pixelWidth * 0.5f,
            (worldPoint.y - center.y) * pixelsPerUnit + pixelHeight * 0.5f, 0};
  }
};

// An affine map from an object's local frame to framebuffer pixels.
struct Xform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  Vec3 apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty, 0}; }
  // The local point that maps to a pixel; false when the map is degenerate.
  bool invert(Vec3 pixel, Vec3& local) const;
  // Framebuffer pixels per local unit along y (text sharpness).
  float yScale() const;
};

// The drawing space and anchor that apply to an object: its own look's, else
// the nearest ancestor's; the anchor is the first one off centre going up.
Space objectSpace(const GameObject& object);
Anchor objectAnchor(const GameObject& object);

// The object's frame in pixels, with an extra local offset and rotation from its reactions.
Xform objectXform(const GameObject& object, const ScreenLayout& layout, const WorldView& view, Vec3 extraOffset = {},
                  float extraRotation = 0.0f);

}  // namespace gs
