// body_card.cpp: the signs shown and set in a row.
#include "ship/body_card.h"

#include <algorithm>

#include "platform/world.h"
#include "ship/body_contents.h"
#include "ship/star_systems.h"

namespace gs {

namespace {

// The signs of a row, by the order of its children.
enum Sign : int { kFirstMaterial = 0, kHostilesSign = kRawResourceSlots, kWildlifeSign, kSigns };

}  // namespace

void BodySigns::describe(ClassBuilder<BodySigns>& c) {
  c.field("rows", &BodySigns::rows)
      .field("systems", &BodySigns::systems)
      .field("bodies", &BodySigns::bodies)
      .field("pitch", &BodySigns::pitch)
      .field("width", &BodySigns::width);
}

void BodySigns::onFrame() {
  // The layout is done once; after that each frame ends here.
  if (set_) return;
  World& w = world();
  const StarSystem* here = starAt(colony().ship.indexDoSistema);
  // Leaves set_ false while the scene is still on its way, so the next frame tries again. An
  // unknown star passes this test, sets the flag and lays out nothing.
  if (here && w.sceneComing(here->name)) return;
  set_ = true;
  if (!here) return;
  const std::vector<BodyContents> contents = bodyContentsOf(w, here->name);
  for (std::size_t r = 0; r < rows.size() && r < systems.size() && r < bodies.size(); ++r) {
    const GameObject* row = w.get(rows[r]);
    if (!row || systems[r] != here->name || row->children().size() < kSigns) continue;
    const int n = bodies[r];
    // Body numbers count from 1, so n = 1 reads contents[0]. A number outside the list gives null,
    // which leaves held all false and hides the whole row.
    const BodyContents* body = n >= 1 && n <= static_cast<int>(contents.size()) ? &contents[n - 1] : nullptr;
    bool held[kSigns] = {};
    for (int k = 0; body && k < kRawResourceSlots; ++k) held[kFirstMaterial + k] = body->holds[k];
    held[kHostilesSign] = body && body->hostiles;
    held[kWildlifeSign] = body && body->wildlife;
    int count = 0;
    for (bool h : held) count += h;
    // With pitch 30 and width 210, three held signs get a step of min(30, 70) = 30 and stand at x
    // = -30, 0 and 30; beyond seven signs the step shrinks to fit the width.
    const float step = count > 0 ? std::min(pitch, width / static_cast<float>(count)) : pitch;
    int shown = 0;
    for (int i = 0; i < kSigns; ++i) {
      GameObject* sign = w.get(row->children()[i]);
      if (!sign) continue;
      if (held[i]) sign->localPosition.x = step * (static_cast<float>(shown++) - static_cast<float>(count - 1) / 2.0f);
      w.setActive(sign->id(), held[i]);
    }
  }
}

}  // namespace gs
