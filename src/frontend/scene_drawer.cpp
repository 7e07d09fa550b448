// scene_drawer.cpp: collects, orders and draws the shown objects.
#include "frontend/scene_drawer.h"

#include <algorithm>

#include "frontend/look_state.h"
#include "frontend/screen_placement.h"
#include "platform/world.h"

namespace gs {

// Turns the world's objects into an ordered draw list. SceneDrawer::build keeps the shown objects
// that have a look or a label, sorts them by drawKey, then adds each one's look and after it its
// label, so text lies on its own background. The keys put world objects before screen objects,
// then go by layer and scene position. The item list is refilled on each build and holds plain
// pointers into the world, so it is of use only during that call.
DrawKey drawKey(const GameObject& object, std::uint32_t order) {
  const bool screen = objectSpace(object) == Space::Screen;
  // The nearest look's layer; on screen, as in any interface, never below a parent's.
  bool found = false;
  int layer = 0;
  // A screen look of layer 2 under a screen parent of layer 5 gets 5. In the world the first look
  // found decides alone, so the same child would keep 2.
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (!o->look) continue;
    if (!found) layer = o->look->layer;
    else if (screen && o->look->space == Space::Screen) layer = std::max(layer, o->look->layer);
    found = true;
    if (!screen) break;
  }
  return {screen ? 1 : 0, layer, order};
}

bool isShown(const GameObject& object) {
  return !object.isTemplate() && !object.destroyPending() && object.activeInHierarchy() && !hiddenByLayout(object);
}

void SceneDrawer::build(const World& world, const ScreenLayout& layout, const Font& font, TextureSource& textures,
                        const std::vector<ObjectId>& pressed, DrawList& out) {
  out.clear();
  items_.clear();
  std::uint32_t order = 0;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    ++order;
    if (!o || (!o->look && !o->label) || !isShown(*o)) continue;
    items_.push_back({drawKey(*o, order), o});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  const WorldView view = WorldView::of(world, layout);
  const double time = world.time();
  // What lies under opaque bands across the whole screen that together hide all of it is never seen:
  // drawing starts at the lowest of them (a software renderer spends most of its frame filling pixels).
  std::size_t first = items_.size();
  bool covered = false;
  bands_.clear();
  while (first > 0 && !covered) {
    float y0 = 0, y1 = 0;
    if (bandAcross(*items_[first - 1].object, layout, view, time, y0, y1)) {
      bands_.emplace_back(y0, y1);
      covered = bandsCover(layout.pixelHeight);
    }
    --first;
  }
  if (!covered) first = 0;
  for (std::size_t i = first; i < items_.size(); ++i) {
    const GameObject& o = *items_[i].object;
    const bool isPressed = std::find(pressed.begin(), pressed.end(), o.id()) != pressed.end();
    if (o.look) drawLook(o, layout, view, textures, isPressed, time, out);
    // A first look that alone hides the screen is drawn without blending, over no clear.
    if (i == first && covered && bands_.back().first <= 0.0f && bands_.back().second >= layout.pixelHeight)
      out.markOpaqueCover();
    if (o.label) {
      const std::string_view text = world.labelText(o);
      if (text.empty()) continue;
      // A held button's text keeps its colour: the button's own look shows the press.
      const Color c = isPressed && !o.look ? pressedColor(o.label->color) : o.label->color;
      text_.draw(out, font, objectXform(o, layout, view), text, *o.label, c);
    }
  }
}

bool SceneDrawer::bandAcross(const GameObject& o, const ScreenLayout& layout, const WorldView& view, double time,
                             float& y0, float& y1) {
  if (!o.look) return false;
  const Look& look = *o.look;
  if (look.shape != Shape::Rect || !look.filled) return false;
  const LookState s = lookState(o, look, time, false);
  if (!s.visible || s.color.a < 1.0f) return false;
  const Xform x = objectXform(o, layout, view, s.offset, s.rotate);
  if (x.b != 0.0f || x.c != 0.0f) return false;  // turned: its corners tell nothing simple
  const Vec3 a = x.apply(-look.size.x * 0.5f, -look.size.y * 0.5f), b = x.apply(look.size.x * 0.5f, look.size.y * 0.5f);
  if (std::min(a.x, b.x) > 0.0f || std::max(a.x, b.x) < layout.pixelWidth) return false;
  y0 = std::min(a.y, b.y);
  y1 = std::max(a.y, b.y);
  return true;
}

bool SceneDrawer::bandsCover(float height) {
  // In order of their bottoms, in a copy: the last one found stays last (the drawing starts there).
  sortedBands_ = bands_;
  std::sort(sortedBands_.begin(), sortedBands_.end());
  float reached = 0.0f;
  for (const auto& [y0, y1] : sortedBands_) {
    if (y0 > reached) return false;
    reached = std::max(reached, y1);
  }
  return reached >= height;
}

void SceneDrawer::drawLook(const GameObject& o, const ScreenLayout& layout, const WorldView& view,
                           TextureSource& textures, bool pressed, double time, DrawList& out) {
  const Look& look = *o.look;
  const LookState s = lookState(o, look, time, pressed);
  // A fully transparent look would leave no mark, so it adds nothing to the list.
  if (!s.visible || s.color.a <= 0.0f) return;
  const Xform x = objectXform(o, layout, view, s.offset, s.rotate);
  const float w = look.size.x, h = look.size.y;
  switch (look.shape) {
    case Shape::Rect:
      if (look.filled) out.fillRect(x, w, h, s.color);
      else out.strokePath(x, out.rectPath(w, h), true, look.lineWidth, s.color);
      break;
    case Shape::RoundRect:
      if (look.filled) out.fillRoundRect(x, w, h, look.radius, s.color);
      else out.strokePath(x, out.roundRectPath(x, w, h, look.radius), true, look.lineWidth, s.color);
      break;
    case Shape::Circle:
      if (look.filled) out.fillEllipse(x, w, h, s.color);
      else out.strokePath(x, out.ellipsePath(x, w, h), true, look.lineWidth, s.color);
      break;
    case Shape::Polygon:
      if (look.filled) out.fillPolygon(x, look.points, s.color);
      else out.strokePath(x, look.points, true, look.lineWidth, s.color);
      break;
    case Shape::Line:
      // The false leaves the path open; the outlines above pass true to join the last point to the
      // first.
      out.strokePath(x, look.points, false, look.lineWidth, s.color);
      break;
    case Shape::Image: {
      const ImageRegion region = textures.image(look.image);
      // An image that cannot be had has texture -1 and shows as a plain rectangle of the same size
      // and colour.
      if (region.texture >= 0) out.image(x, w, h, region, s.color);
      else out.fillRect(x, w, h, s.color);
      break;
    }
  }
}

}  // namespace gs
