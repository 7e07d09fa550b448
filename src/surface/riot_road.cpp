// riot_road.cpp: the lair's mark and pointer, and the road once no hostile is left.
#include "surface/riot_road.h"

#include <cmath>

#include "platform/message.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/shared_names.h"

namespace gs {

// Guides the player through a riot, with all state worked out anew each frame from the conflict
// flag, the astronaut's tag and the tagged hostiles. onFrame picks the lair, hands it to point for
// the arrow, and swaps the counter for the road text once the quiet time has passed.
void RiotRoad::describe(ClassBuilder<RiotRoad>& c) {
  c.field("astronaut", &RiotRoad::astronaut)
      .field("counter", &RiotRoad::counter)
      .field("road", &RiotRoad::road)
      .field("roadText", &RiotRoad::roadText)
      .field("lairs", &RiotRoad::lairs)
      .field("lairMarks", &RiotRoad::lairMarks)
      .field("pointer", &RiotRoad::pointer)
      .field("quiet", &RiotRoad::quiet)
      .field("pointerFrom", &RiotRoad::pointerFrom)
      .field("pointerAt", &RiotRoad::pointerAt);
}

void RiotRoad::onFrame() {
  World& w = world();
  const ColonyState& c = colony();
  const bool riot = c.ship.populationIsInConflict;
  const GameObject* a = w.get(astronaut);
  const bool onFoot = a && a->tag == kPlayerTag;
  const GameObject* lair = nullptr;
  for (std::size_t i = 0; i < lairs.size(); ++i) {
    const GameObject* l = w.get(lairs[i]);
    // The first active lair wins, but the loop goes on because the later marks still need
    // switching.
    if (l && l->activeInHierarchy() && !lair) lair = l;
    if (i < lairMarks.size()) w.setActive(lairMarks[i].id, riot);
  }
  // Called outside a riot too, since point is also what hides the arrow.
  if (a) point(*a, lair, riot && onFoot);
  // One hostile seen sets the time back to 0, so the quiet seconds must be unbroken.
  withoutHostiles_ = riot && !w.findWithTag(kEnemyTag) ? withoutHostiles_ + deltaTime() : 0.0f;
  const bool told = onFoot && withoutHostiles_ >= quiet;
  w.setActive(counter.id, riot && !told);
  w.setActive(road.id, told);
  // The text is rendered only when the count changes; starting at -1 lets a count of 0 through.
  if (told && shownKills_ != c.npc.inimigosMortos) {
    shownKills_ = c.npc.inimigosMortos;
    renderMessage(w, Message("surface.riot.landAgain").whole(static_cast<float>(shownKills_))
                         .whole(static_cast<float>(kKillsThatClearUnrest)), text_);
    w.setText(roadText, text_);
  }
}

void RiotRoad::point(const GameObject& from, const GameObject* lair, bool riot) {
  GameObject* p = world().get(pointer);
  if (!p) return;
  const Vec3 a = from.position();
  const float dx = lair ? lair->position().x - a.x : 0.0f, dy = lair ? lair->position().y - a.y : 0.0f;
  const float d = std::sqrt(dx * dx + dy * dy);
  const bool shown = riot && lair && d > pointerFrom;
  p->setActive(shown);
  if (!shown) return;
  // For a lair 6 across and 8 up, d is 10 and the arrow sits 1.32 across and 1.76 up.
  p->setPosition({a.x + dx / d * pointerAt, a.y + dy / d * pointerAt, p->position().z});
  // The arrow's own up axis toward the lair.
  p->localRotation = std::atan2(dy, dx) * 57.29578f - 90.0f;
}

}  // namespace gs
