// screen_layout.cpp: layout fitting, the camera's view and object frames.
#include "frontend/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"
#include "state/shared_names.h"

namespace gs {

// Works out the conversions from layout units and world units to buffer pixels. A ScreenDesc goes
// through fit() first; WorldView::of then reads that layout, including its cameraPoint, so it must
// run after the point has its final value. objectXform picks one of the two conversions by the
// object's space and combines it with the object's own rotation and scale. Pixel results have
// their origin at the bottom left, with y up.
ScreenLayout ScreenLayout::fit(const ScreenDesc& screen) {
  ScreenLayout l;
  l.pixelWidth = std::max(screen.pixelWidth, 1.0f);
  l.pixelHeight = std::max(screen.pixelHeight, 1.0f);
  l.pixelRatio = std::max(screen.pixelRatio, 0.01f);
  const float cssW = l.pixelWidth / l.pixelRatio, cssH = l.pixelHeight / l.pixelRatio;
  SafeInsets in = screen.insets;
  for (float* v : {&in.left, &in.top, &in.right, &in.bottom}) *v = std::max(*v, 0.0f);
  // The floor of 1 keeps both sides positive even when the insets cover the whole screen, so
  // cssPerUnit is never zero in the divisions below.
  const float safeW = std::max(cssW - in.left - in.right, 1.0f), safeH = std::max(cssH - in.top - in.bottom, 1.0f);
  const float regular = std::min(safeW / kRegularWidth, safeH / kRegularHeight);
  l.screenClass = regular >= 1.0f ? ScreenClass::Regular : ScreenClass::Compact;
  // For example, 2532 x 1170 pixels at ratio 3 with insets of 47 left and right and 21 below leave
  // 750 x 369 CSS pixels: regular is about 0.51, so the compact ratios 1.17 and 1.025 apply and
  // cssPerUnit is 1.025.
  l.cssPerUnit = regular >= 1.0f ? regular : std::min(safeW / kCompactWidth, safeH / kCompactHeight);
  l.scale = l.pixelRatio * l.cssPerUnit;
  l.width = cssW / l.cssPerUnit;
  l.height = cssH / l.cssPerUnit;
  l.safe = {in.left / l.cssPerUnit, in.top / l.cssPerUnit, in.right / l.cssPerUnit, in.bottom / l.cssPerUnit};
  l.cameraPoint = {l.width * 0.5f, l.height * 0.5f, 0};
  return l;
}

Vec3 ScreenLayout::anchorPoint(Anchor anchor) const {
  const float l = safe.left, r = width - safe.right, b = safe.bottom, t = height - safe.top;
  const float cx = (l + r) * 0.5f, cy = (b + t) * 0.5f;
  switch (anchor) {
    case Anchor::Center: return {cx, cy, 0};
    case Anchor::Top: return {cx, t, 0};
    case Anchor::Bottom: return {cx, b, 0};
    case Anchor::Left: return {l, cy, 0};
    case Anchor::Right: return {r, cy, 0};
    case Anchor::TopLeft: return {l, t, 0};
    case Anchor::TopRight: return {r, t, 0};
    case Anchor::BottomLeft: return {l, b, 0};
    case Anchor::BottomRight: return {r, b, 0};
  }
  return {cx, cy, 0};
}

WorldView WorldView::of(const World& world, const ScreenLayout& layout) {
  WorldView v;
  v.pixelWidth = layout.pixelWidth;
  v.pixelHeight = layout.pixelHeight;
  float height = kCameraHeight;
  if (const GameObject* camera = world.findByName(kCameraName)) {
    v.center = camera->position();
    const float s = std::fabs(camera->worldScale().y);
    // A scale of 2 on a 720 pixel screen shows 20 world units at 36 pixels each. A zero scale
    // keeps the default height, which avoids dividing by zero below.
    if (s > 0) height *= s;
  }
  v.pixelsPerUnit = layout.pixelHeight / height;
  // The camera's point lands on the layout's camera point instead of the screen's centre.
  const Vec3 at = layout.toPixels(layout.cameraPoint);
  // Moving the centre left draws the camera's point further right: 72 pixels at 72 pixels per unit
  // is a shift of one world unit.
  v.center.x -= (at.x - v.pixelWidth * 0.5f) / v.pixelsPerUnit;
  v.center.y -= (at.y - v.pixelHeight * 0.5f) / v.pixelsPerUnit;
  return v;
}

bool Xform::invert(Vec3 pixel, Vec3& local) const {
  const float det = a * d - b * c;
  // A zero scale on either axis ends here, and `local` is left unwritten.
  if (std::fabs(det) < 1e-12f) return false;
  const float x = pixel.x - tx, y = pixel.y - ty;
  local = {(d * x - c * y) / det, (-b * x + a * y) / det, 0};
  return true;
}

float Xform::yScale() const { return std::sqrt(c * c + d * d); }

Space objectSpace(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->look) return o->look->space;
  return Space::Screen;
}

Anchor objectAnchor(const GameObject& object) {
  // A centred look does not stop the climb, so a child cannot return to the centre below an
  // ancestor with another anchor.
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->look && o->look->anchor != Anchor::Center) return o->look->anchor;
  return Anchor::Center;
}

Xform objectXform(const GameObject& object, const ScreenLayout& layout, const WorldView& view, Vec3 extraOffset,
                  float extraRotation) {
  // The offset is added before the conversion, so it counts in world or layout units and is not
  // turned by the object's rotation.
  const Vec3 p = object.position() + extraOffset;
  Vec3 origin;
  float unit;
  if (objectSpace(object) == Space::World) {
    origin = view.toPixels(p);
    unit = view.pixelsPerUnit;
  } else {
    origin = layout.toPixels(layout.anchorPoint(objectAnchor(object)) + p);
    unit = layout.scale;
  }
  const Vec3 s = object.worldScale();
  const float rad = (object.rotation() + extraRotation) * 3.14159265358979f / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Xform x;
  // Scale applies before rotation: (a, b) is where local x goes and (c, d) where local y goes.
  x.a = unit * cs * s.x;
  x.b = unit * sn * s.x;
  x.c = -unit * sn * s.y;
  x.d = unit * cs * s.y;
  x.tx = origin.x;
  x.ty = origin.y;
  return x;
}

}  // namespace gs
