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

struct Box {
  float x0, y0, x1, y1;
};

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

TipBubble tipBubble(const World& world, const ScreenLayout& layout, const Font& font, ObjectId icon) {
  TipBubble t;
  const GameObject* o = world.get(icon);
  // The bubble returned here has an empty name, at which TipDrawer::draw() stops.
  if (!o || !o->look) return t;
  const Box b = iconBox(*o, layout, WorldView::of(world, layout));
  t.name = translatedText(world, o->look->tip);
  const float px = layout.pixelRatio;
  const float size = kTipTextSize * px;
  // The font measures at its baked size, so the width is scaled to the wanted one. At a pixel
  // ratio of 2 the text size is 30 and the height 39 + 32 = 71.
  const float width = font.measure(t.name) * size / Font::kBakedSize + 2 * kTipPadding * px;
  const float height = size * 1.3f + 2 * kTipPadding * px;
  // Above the icon, else below it when the top of the safe area is too near; kept inside the safe area.
  const float safeLeft = layout.safe.left * layout.scale, safeRight = layout.pixelWidth - layout.safe.right * layout.scale;
  const float safeBottom = layout.safe.bottom * layout.scale, safeTop = layout.pixelHeight - layout.safe.top * layout.scale;
  float y0 = b.y1 + kTipGap * px;
  if (y0 + height > safeTop) y0 = b.y0 - kTipGap * px - height;
  // std::clamp needs its bounds in order; the max keeps them so when the bubble is taller than the
  // safe area, and it then stands on the bottom edge.
  y0 = std::clamp(y0, safeBottom, std::max(safeBottom, safeTop - height));
  float x0 = (b.x0 + b.x1) * 0.5f - width * 0.5f;
  x0 = std::clamp(x0, safeLeft, std::max(safeLeft, safeRight - width));
  t.x0 = x0, t.y0 = y0, t.x1 = x0 + width, t.y1 = y0 + height;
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
  const TipBubble t = tipBubble(world, layout, font, tip.icon);
  if (t.name.empty()) return;
  Xform frame;
  frame.tx = (t.x0 + t.x1) * 0.5f;
  frame.ty = (t.y0 + t.y1) * 0.5f;
  const float w = t.x1 - t.x0, h = t.y1 - t.y0, edge = 2.0f * layout.pixelRatio;
  // The edge is a larger shape drawn first, with the fill on top. Its radius of 10 is the fill's 8
  // plus the edge's 2, which keeps the rim even around the corners.
  out.fillRoundRect(frame, w + 2 * edge, h + 2 * edge, 10.0f * layout.pixelRatio, kTipEdge);
  out.fillRoundRect(frame, w, h, 8.0f * layout.pixelRatio, kTipFill);
  text_.draw(out, font, t.text, t.name, t.label, kTipText);
}

}  // namespace gs
