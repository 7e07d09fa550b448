// open_view.cpp: the controls' boxes and the largest open rectangle among them.
#include "frontend/open_view.h"

#include <algorithm>
#include <vector>

#include "frontend/scene_drawer.h"
#include "frontend/screen_placement.h"
#include "platform/world.h"
#include "state/shared_names.h"

namespace gs {

namespace {

constexpr float kSolid = 0.6f;  // a look at least this opaque hides the world under it

// A look as large as a card or a panel's backdrop: what lies in it is not played over the world.
bool fillsTheScreen(const Look& look, const ScreenLayout& layout) {
  return look.size.y >= layout.height * 0.5f && look.size.x >= layout.width * 0.5f;
}

bool insideACard(const GameObject& object, const ScreenLayout& layout) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->look && fillsTheScreen(*o->look, layout)) return true;
  return false;
}

// A button on the screen, shown now or not, or a solid look that may be a bar across it.
bool mayBeControl(const GameObject& o, const ScreenLayout& layout) {
  if (o.isTemplate() || o.destroyPending() || objectSpace(o) != Space::Screen || hiddenByLayout(o)) return false;
  if (o.button) return (o.look || o.label) && !insideACard(o, layout);
  return o.look && o.look->filled && o.look->color.a >= kSolid && o.activeInHierarchy() && !insideACard(o, layout);
}

LayoutRect boxOf(const GameObject& o, const ScreenLayout& layout) {
  const Xform x = objectXform(o, layout, WorldView{});
  const Vec3 half = o.look ? o.look->size * 0.5f : o.label->box * 0.5f;
  LayoutRect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const Vec3 p = x.apply(sx * half.x, sy * half.y);
      r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
  const float k = 1.0f / layout.scale;
  return {r.x0 * k, r.y0 * k, r.x1 * k, r.y1 * k};
}

}  // namespace

LayoutRect openArea(const World& world, const ScreenLayout& layout) {
  const LayoutRect safe{layout.safe.left, layout.safe.bottom, layout.width - layout.safe.right,
                        layout.height - layout.safe.top};
  std::vector<LayoutRect> controls;
  std::vector<float> xs = {safe.x0, safe.x1};
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o || !mayBeControl(*o, layout)) continue;
    const LayoutRect b = boxOf(*o, layout);
    if (!o->button && b.width() < safe.width() * 0.5f) continue;  // a solid look, but no bar across
    if (b.x1 <= safe.x0 || b.x0 >= safe.x1 || b.y1 <= safe.y0 || b.y0 >= safe.y1) continue;
    controls.push_back(b);
    xs.push_back(std::clamp(b.x0, safe.x0, safe.x1));
    xs.push_back(std::clamp(b.x1, safe.x0, safe.x1));
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  // Every span between two control edges, with the tallest open gap above it.
  LayoutRect best{safe.x0, safe.y0, safe.x0, safe.y0};
  auto better = [](const LayoutRect& a, const LayoutRect& b) {
    const float sa = std::min(a.width(), a.height()), sb = std::min(b.width(), b.height());
    return sa != sb ? sa > sb : a.width() * a.height() > b.width() * b.height();
  };
  std::vector<std::pair<float, float>> blocked;
  for (std::size_t i = 0; i < xs.size(); ++i)
    for (std::size_t j = i + 1; j < xs.size(); ++j) {
      const float x0 = xs[i], x1 = xs[j];
      blocked.clear();
      for (const LayoutRect& c : controls)
        if (c.x0 < x1 && c.x1 > x0) blocked.emplace_back(c.y0, c.y1);
      std::sort(blocked.begin(), blocked.end());
      float from = safe.y0;
      auto consider = [&](float to) {
        const LayoutRect r{x0, from, x1, std::min(to, safe.y1)};
        if (r.height() > 0 && better(r, best)) best = r;
      };
      for (const auto& [b0, b1] : blocked) {
        if (b0 > from) consider(b0);
        from = std::max(from, b1);
      }
      consider(safe.y1);
    }
  return best;
}

Vec3 cameraPointOn(const World& world, const ScreenLayout& layout) {
  if (!world.findByName(kCameraName)) return {layout.width * 0.5f, layout.height * 0.5f, 0};
  return openArea(world, layout).centre();
}

}  // namespace gs
