// screen_layout.h: where things land on the screen. The interface is laid out
// on a 1280 x 720 reference layout that widens or heightens to the window's
// shape; the world is seen through the camera. Both map to framebuffer pixels
// with the origin at the bottom left and y up.
#pragma once

#include "platform/components.h"
#include "platform/vec3.h"

namespace gs {

class World;
class GameObject;

inline constexpr float kLayoutWidth = 1280.0f;
inline constexpr float kLayoutHeight = 720.0f;
inline constexpr float kCameraHeight = 10.0f;  // world units seen by a camera of scale 1

struct ScreenLayout {
  float pixelWidth = kLayoutWidth, pixelHeight = kLayoutHeight;
  float scale = 1.0f;                               // framebuffer pixels per layout pixel
  float width = kLayoutWidth, height = kLayoutHeight;  // the layout's size, never below the reference

  // The layout of a framebuffer of this size.
  static ScreenLayout fit(float pixelWidth, float pixelHeight);
  // An anchor's point in layout pixels.
  Vec3 anchorPoint(Anchor anchor) const;
  // A layout point in framebuffer pixels.
  Vec3 toPixels(Vec3 layoutPoint) const { return {layoutPoint.x * scale, layoutPoint.y * scale, 0}; }
  // A point given from the top-left corner, y down, in layout pixels, as framebuffer pixels.
  Vec3 fromTopLeft(float x, float y) const { return toPixels({x, height - y, 0}); }
};

struct WorldView {
  Vec3 center;
  float pixelsPerUnit = 72.0f;
  float pixelWidth = kLayoutWidth, pixelHeight = kLayoutHeight;

  // The view of the object named "Main Camera" (or the origin) on this screen.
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
