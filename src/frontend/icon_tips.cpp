// icon_tips.cpp: finding the icon a finger asks about and drawing its name.
#include "frontend/icon_tips.h"

#include <algorithm>
#include <cmath>

#include "frontend/button_input.h"
#include "frontend/scene_drawer.h"
#include "platform/message.h"
#include "platform/world.h"

namespace gs {

namespace {

// Finds the icon under a pointer and lays out and draws its name. tipAt() picks the icon, an
// IconTip remembers it, and TipDrawer::draw() asks tipInView() whether to show it before
// tipBubble() works out the place. Both the search and the layout measure the icon with iconBox(),
// in buffer pixels with y up. The place is worked out anew at each draw, so the bubble follows a
// moving icon.
constexpr Color kTipFill{0.06f, 0.09f, 0.17f, 0.97f};
constexpr Color kTipEdge{1.0f, 0.82f, 0.24f, 1.0f};
constexpr Color kTipText{1, 1, 1, 1};
constexpr float kTipPadding = 8.0f;  // CSS pixels around the name
constexpr float kTipGap = 6.0f;      // CSS pixels between the icon and its bubble

using Box = TipArea;

// The icon's look in buffer pixels.
Box iconBox(const GameObject& o, const ScreenLayout& layout, const WorldView& view) {
  // Reads o.look unchecked; both callers rule out a null look first.
  const Xform x = objectXform(o, layout, view);
  const float hw = o.look->size.x * 0.5f, hh = o.look->size.y * 0.5f;
  // Starts inside out, so the first corner replaces all four bounds.
  Box b{1e30f, 1e30f, -1e30f, -1e30f};
  // All four corners are taken because the frame may be turned: a 20 by 10 look at a quarter turn
  // needs a box 10 by 20.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const Vec3 p = x.apply(sx * hw, sy * hh);
      b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
  return b;
}

// The buttons a finger can reach (at their middle), but not the one the icon is part of (the finger is on it).
void reachableButtons(const World& world, const ScreenLayout& layout, const GameObject& icon, std::vector<Box>& out) {
  const WorldView view = WorldView::of(world, layout);
  out.clear();
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o || !o->button || !o->look || !isShown(*o) || objectSpace(*o) != Space::Screen) continue;
    bool own = false;
    for (const GameObject* a = &icon; a && !own; a = a->parent()) own = a == o;
    if (own) continue;
    // The button a tap at its middle reaches: the topmost thing there, or the button that is part of.
    const GameObject* top = touchTopAt(world, objectXform(*o, layout, view).apply(0, 0), layout).object;
    while (top && !top->button) top = top->parent();
    if (top != o) continue;
    out.push_back(iconBox(*o, layout, view));
  }
}

// How much of the boxes lies under a box, and the one that lies under it most.
float areaUnder(const std::vector<Box>& boxes, const Box& box, const Box*& most) {
  float area = 0, largest = 0;
  for (const Box& b : boxes) {
    const float w = std::min(b.x1, box.x1) - std::max(b.x0, box.x0), h = std::min(b.y1, box.y1) - std::max(b.y0, box.y0);
    if (w <= 0 || h <= 0) continue;
    area += w * h;
    if (w * h > largest) largest = w * h, most = &b;
  }
  return area;
}

}  // namespace

ObjectId tipAt(const World& world, Vec3 pixel, const ScreenLayout& layout) {
  const WorldView view = WorldView::of(world, layout);
  // An icon under a panel drawn over it cannot be asked.
  const TouchTop top = touchTopAt(world, pixel, layout);
  const float reach = kTipReach * layout.pixelRatio;
  ObjectId best;
  float bestDistance = 1e30f;
  std::uint32_t order = 0;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    // Counted before anything is skipped, so order is the object's position in the whole list when
    // drawKey() gets it.
    ++order;
    if (!o || !o->look || o->look->tip.empty() || !isShown(*o)) continue;
    if (top.object && drawKey(*o, order) < top.key) continue;
    const Box b = iconBox(*o, layout, view);
    const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
    // Grows small icons only: at a pixel ratio of 2 the reach is 88, so a 20-pixel icon answers up
    // to 44 pixels from its centre.
    const float hw = std::max(b.x1 - b.x0, reach) * 0.5f, hh = std::max(b.y1 - b.y0, reach) * 0.5f;
    const float dx = std::fabs(pixel.x - cx), dy = std::fabs(pixel.y - cy);
    if (dx > hw || dy > hh) continue;
    // Squared distances are enough to compare; on a tie the icon found first stays.
    const float d = dx * dx + dy * dy;
    if (d < bestDistance) {
      bestDistance = d;
      best = id;
    }
  }
  return best;
}

bool tipInView(const World& world, const IconTip& tip) {
  const GameObject* icon = world.get(tip.icon);
  return icon && isShown(*icon) && (tip.held || world.time() < tip.until);
}

TipBubble tipBubble(const World& world, const ScreenLayout& layout, const Font& font, ObjectId icon,
                    std::vector<TipArea>& buttons) {
  TipBubble t;
  const GameObject* o = world.get(icon);
  if (!o || !o->look) return t;
  const Box b = iconBox(*o, layout, WorldView::of(world, layout));
  t.name = translatedText(world, o->look->tip);
  const float px = layout.pixelRatio;
  const float size = kTipTextSize * px;
  const float width = font.measure(t.name) * size / Font::kBakedSize + 2 * kTipPadding * px;
  const float height = size * 1.3f + 2 * kTipPadding * px;
  const float safeLeft = layout.safe.left * layout.scale, safeRight = layout.pixelWidth - layout.safe.right * layout.scale;
  const float safeBottom = layout.safe.bottom * layout.scale, safeTop = layout.pixelHeight - layout.safe.top * layout.scale;
  // Beside the icon, kept inside the safe area: above it, below it, right or left of it, each moved on
  // past the buttons in its way; the first place that covers no button (else the one that covers the
  // least of them).
  const float gap = kTipGap * px, cx = (b.x0 + b.x1) * 0.5f - width * 0.5f, cy = (b.y0 + b.y1) * 0.5f - height * 0.5f;
  const Vec3 places[] = {{cx, b.y1 + gap, 0}, {cx, b.y0 - gap - height, 0}, {b.x1 + gap, cy, 0},
                         {b.x0 - gap - width, cy, 0}};
  const Vec3 ways[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};
  reachableButtons(world, layout, *o, buttons);
  float least = -1;
  for (int w = 0; w < 4; ++w) {
    Vec3 at = places[w];
    for (int step = 0; step < 4; ++step) {
      const float x0 = std::clamp(at.x, safeLeft, std::max(safeLeft, safeRight - width));
      const float y0 = std::clamp(at.y, safeBottom, std::max(safeBottom, safeTop - height));
      const Box bubble{x0, y0, x0 + width, y0 + height};
      if (bubble.x0 < b.x1 && b.x0 < bubble.x1 && bubble.y0 < b.y1 && b.y0 < bubble.y1) break;  // over its icon
      const Box* blocking = nullptr;
      const float covered = areaUnder(buttons, bubble, blocking);
      if (least < 0 || covered < least) {
        least = covered;
        t.x0 = bubble.x0, t.y0 = bubble.y0, t.x1 = bubble.x1, t.y1 = bubble.y1;
      }
      if (covered <= 0) break;
      // Past the button in the way.
      at.x = ways[w].x > 0 ? blocking->x1 + gap : ways[w].x < 0 ? blocking->x0 - gap - width : at.x;
      at.y = ways[w].y > 0 ? blocking->y1 + gap : ways[w].y < 0 ? blocking->y0 - gap - height : at.y;
    }
    if (least == 0) break;
  }
  t.text.tx = (t.x0 + t.x1) * 0.5f;
  t.text.ty = (t.y0 + t.y1) * 0.5f;
  t.label.size = size;
  t.label.color = kTipText;
  t.label.box = {width, height, 0};
  return t;
}

void TipDrawer::draw(const World& world, const ScreenLayout& layout, const Font& font, const IconTip& tip,
                     DrawList& out) {
  if (!tipInView(world, tip)) return;
  const TipBubble t = tipBubble(world, layout, font, tip.icon, buttons_);
  if (t.name.empty()) return;
  Xform frame;
  frame.tx = (t.x0 + t.x1) * 0.5f;
  frame.ty = (t.y0 + t.y1) * 0.5f;
  const float w = t.x1 - t.x0, h = t.y1 - t.y0, edge = 2.0f * layout.pixelRatio;
  out.fillRoundRect(frame, w + 2 * edge, h + 2 * edge, 10.0f * layout.pixelRatio, kTipEdge);
  out.fillRoundRect(frame, w, h, 8.0f * layout.pixelRatio, kTipFill);
  text_.draw(out, font, t.text, t.name, t.label, kTipText);
}

}  // namespace gs
