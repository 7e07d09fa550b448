// unrest_warning.cpp: the countdown to a riot and what causes it.
#include "ship/unrest_warning.h"

#include <cmath>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "ship/capacity_rules.h"
#include "ship/stock_names.h"
#include "state/colony_state.h"

namespace gs {

// Each frame one test decides whether the banners stand, and the text is built and written to the
// labels only while it holds. The test wants a healthy colony outside conflict, enough points, and
// a counter whose whole seconds are below the limit. The text grows in one member buffer: the
// message goes in first, then the causes are added to it.
bool unrestCounting(const ShipState& s) {
  return s.populationIsHealthy && !s.populationIsInConflict && pointsTotal(s.pontosDeInsatifacao, kDissatisfactionSlots) >= kUnrestPoints &&
         truncateToInt(s.counter) < kUnrestSeconds;
}

void UnrestWarning::describe(ClassBuilder<UnrestWarning>& c) {
  c.field("shown", &UnrestWarning::shown).field("lines", &UnrestWarning::lines);
}

void UnrestWarning::onFrame() {
  World& w = world();
  const ShipState& s = colony().ship;
  const bool counting = unrestCounting(s);
  for (ObjectRef o : shown) w.setActive(o.id, counting);
  if (!counting) return;
  // Rounding up keeps the last moment from reading zero: with 0.4 seconds to go the banner still
  // says 1.
  const float left = std::ceil(static_cast<float>(kUnrestSeconds) - s.counter);
  renderMessage(w, Message("unrest.warning").whole(left), text_);
  // What counts: each point that is 1, by its store, in slot order.
  const std::vector<float>& q = s.resourcesQuant;
  const std::vector<int>& cap = s.maxResourcesQuant;
  bool first = true;
  // One index serves point, store and name, as the first four point slots match the ship
  // resources; sickness has no store and follows apart.
  for (int k = Carga; k <= Populacao; ++k) {
    if (s.pontosDeInsatifacao[k] == 0) continue;
    std::string_view state = overCapacity(q[k], cap[k]) ? "unrest.over"
                             : lowAmount(q[k], cap[k]) ? "unrest.low"
                                                       : "unrest.fullButShort";
    text_ += first ? " " : ", ";
    first = false;
    text_ += translatedText(w, kShipResourceNames[k]);
    text_ += ' ';
    text_ += translatedText(w, state);
  }
  if (s.pontosDeInsatifacao[kSicknessPoint] != 0) {
    text_ += first ? " " : ", ";
    text_ += translatedText(w, "unrest.sickness");
  }
  text_ += '.';
  for (LabelRef l : lines) w.setText(l, text_);
}

}  // namespace gs
