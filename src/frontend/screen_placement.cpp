// screen_placement.cpp: placements by screen class and paged panels.
#include "frontend/screen_placement.h"

#include <algorithm>

#include "frontend/open_view.h"
#include "platform/pager.h"
#include "platform/world.h"

namespace gs {

namespace {

// Copies the placement of the screen's class into the objects, then works out which rows of each
// paged panel show and where. ScreenPlacer::apply does this in passes over the world, with panels_
// carrying row counts and pages from one pass to the next. The camera point is found between
// placing and paging, and only again when the screen or a placement changed. hiddenByLayout reads
// the hidden flags that the last apply() left.
const Placement& placementFor(const ScreenPlacements& p, ScreenClass c) {
  return c == ScreenClass::Compact ? p.compact : p.regular;
}

void place(GameObject& o, const Placement& p) {
  o.localPosition = p.position;
  o.localScale = p.scale;
  if (o.look) {
    o.look->size = p.size;
    o.look->anchor = p.anchor;
    o.look->radius = p.radius;
  }
  if (o.label) {
    o.label->size = p.textSize;
    o.label->box = p.textBox;
  }
}

// The same screen: the controls stand where they stood on it.
bool sameScreen(const ScreenLayout& a, const ScreenLayout& b) {
  return a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.scale == b.scale && a.safe == b.safe;
}

}  // namespace

bool hiddenByLayout(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->placements && o->placements->hidden) return true;
  return false;
}

ScreenPlacer::Panel* ScreenPlacer::panelOf(const GameObject& object) {
  // The search starts at the parent, so a panel that is itself a row belongs to the panel above
  // it. The pointer refers into panels_ and lasts only until that vector changes.
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    if (!o->placements) continue;
    for (Panel& p : panels_)
      if (p.id == o->id()) return &p;
  }
  return nullptr;
}

void ScreenPlacer::apply(World& world, ScreenLayout& layout) {
  const ScreenClass c = layout.screenClass;
  const int applied = static_cast<int>(c);
  bool placedAgain = !found_ || !sameScreen(layout, placedOn_);
  panels_.clear();
  for (ObjectId id : world.objects()) {
    GameObject* o = world.get(id);
    if (!o || !o->placements) continue;
    ScreenPlacements& p = *o->placements;
    const Placement& here = placementFor(p, c);
    // Copying only on a change of class lets later changes to position, scale or look survive the
    // following calls; paged rows are the exception, as their position is rewritten each time.
    if (p.applied != applied) {
      place(*o, here);
      p.applied = applied;
      placedAgain = true;
    }
    // Reset on each call, because the row pass below can only add hiding.
    p.hidden = here.hidden;
    if (here.pageRows > 0) panels_.push_back({id, 0, 0});
  }
  if (placedAgain) {
    cameraPoint_ = cameraPointOn(world, layout);
    placedOn_ = layout;
    found_ = true;
  }
  layout.cameraPoint = cameraPoint_;
  if (panels_.empty()) return;
  // Count each panel's rows, then show its page and move that page into place.
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o || !o->placements || o->placements->row < 0) continue;
    if (Panel* panel = panelOf(*o)) panel->rows = std::max(panel->rows, o->placements->row + 1);
  }
  for (Panel& panel : panels_) {
    GameObject* o = world.get(panel.id);
    const Placement& here = placementFor(*o->placements, c);
    // Rounds up: 7 rows at 3 a page give (7 + 2) / 3 = 3 pages, and a panel without rows still has
    // one. pageRows is above zero for each collected panel.
    const int count = std::max((panel.rows + here.pageRows - 1) / here.pageRows, 1);
    Pager* pager = o->behaviour<Pager>();
    if (pager) pager->pageCount = count;
    panel.page = pager ? std::clamp(pager->page, 0, count - 1) : 0;
  }
  for (ObjectId id : world.objects()) {
    GameObject* o = world.get(id);
    if (!o || !o->placements || o->placements->row < 0) continue;
    const Panel* panel = panelOf(*o);
    if (!panel) continue;
    const Placement& pager = placementFor(*world.get(panel->id)->placements, c);
    ScreenPlacements& p = *o->placements;
    p.hidden = p.hidden || p.row / pager.pageRows != panel->page;
    // On page 1 with 3 rows a page and a pitch of 50, the column moves up 150, so row 3 takes the
    // place of row 0.
    const float shift = static_cast<float>(panel->page * pager.pageRows) * pager.rowPitch;
    // Starting from the stored placement, not the current position, keeps the shift from adding up
    // over calls.
    o->localPosition = placementFor(p, c).position + Vec3{0, shift, 0};
  }
}

}  // namespace gs
