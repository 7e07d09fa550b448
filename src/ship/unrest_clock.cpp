// unrest_clock.cpp: the seconds toward a riot and the points behind them.
#include "ship/unrest_clock.h"

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "ship/capacity_rules.h"
#include "ship/ship_view.h"
#include "ship/space_ship_manager.h"
#include "state/colony_state.h"

namespace gs {

void UnrestClock::describe(ClassBuilder<UnrestClock>& c) {
  c.field("ship", &UnrestClock::ship)
      .field("clock", &UnrestClock::clock)
      .field("text", &UnrestClock::text)
      .field("marks", &UnrestClock::marks)
      .field("markPoints", &UnrestClock::markPoints);
}

void UnrestClock::onFrame() {
  World& w = world();
  const ShipState& s = colony().ship;
  const bool running = s.counter > 0.0f && !s.populationIsInConflict;
  const GameObject* o = w.get(ship);
  const SpaceShipManager* manager = o ? o->behaviour<SpaceShipManager>() : nullptr;
  // A ship reference that gives no object or no manager counts as out of view, so the clock is
  // hidden.
  const bool inView = manager && shipViewOf(w, *manager) == ShipView::Exterior;
  w.setActive(clock.id, running && inView);
  // The text is rewritten while the clock runs even out of the exterior view, so it is current
  // when the clock shows again.
  if (running) {
    renderMessage(w, Message("unrest.clock").whole(s.counter).whole(static_cast<float>(kUnrestSeconds)), text_);
    w.setText(text, text_);
  }
  // Marks and points pair up by index; an entry without a partner is left as it is.
  for (std::size_t i = 0; i < marks.size() && i < markPoints.size(); ++i) {
    const int point = markPoints[i];
    // The range tests come first, so a point outside the slots reads as not held instead of
    // indexing the array.
    const bool held = point >= 0 && point < kDissatisfactionSlots && s.pontosDeInsatifacao[point] != 0;
    w.setActive(marks[i].id, held && !s.populationIsInConflict && (running || point == kSicknessPoint));
  }
}

}  // namespace gs
