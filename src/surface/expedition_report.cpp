// expedition_report.cpp: the death and return cards.
#include "surface/expedition_report.h"

#include <algorithm>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "state/shared_names.h"
#include "surface/player.h"

namespace gs {

// Fills one of two cards, once, when the astronaut's tag shows how the expedition ended. onStart
// notes the stocks and hides both cards; onFrame then polls the tag until a card is out. The death
// card reads the copy in Player::loss, because die has already emptied the live hold, while the
// return card subtracts the noted stocks from the live ones.
void ExpeditionReport::describe(ClassBuilder<ExpeditionReport>& c) {
  c.field("astronaut", &ExpeditionReport::astronaut)
      .field("deathCard", &ExpeditionReport::deathCard)
      .field("lost", &ExpeditionReport::lost, DadosCientificos)
      .field("science", &ExpeditionReport::science)
      .field("colonists", &ExpeditionReport::colonists)
      .field("returnCard", &ExpeditionReport::returnCard)
      .field("brought", &ExpeditionReport::brought, DadosCientificos)
      .field("broughtScience", &ExpeditionReport::broughtScience);
}

void ExpeditionReport::onStart() {
  // The landing's costs are paid at the body's creation; a stock they took
  // below zero counts as the zero the astronaut's first frame makes of it.
  const std::vector<float>& raw = colony().ship.rawResources;
  // A stock of -3 is noted as 0, so 5 gathered after the repair reads as +5, not +8.
  for (std::size_t i = 0; i < atLanding_.size(); ++i) atLanding_[i] = std::max(0.0f, raw[i]);
  world().setActive(deathCard.id, false);
  world().setActive(returnCard.id, false);
}

void ExpeditionReport::onFrame() {
  if (told_) return;
  const GameObject* a = world().get(astronaut);
  if (!a) return;
  if (a->tag == kDeadTag) writeDeath();
  else if (a->tag == kUntaggedTag) writeReturn();
}

void ExpeditionReport::writeDeath() {
  World& w = world();
  const Player* player = w.get(astronaut)->behaviour<Player>();
  // Returning here leaves told_ unset, so the next frame tries again.
  if (!player || !player->loss.died) return;
  const Player::Loss& loss = player->loss;
  for (std::size_t i = 0; i < lost.size() && i < loss.materials.size(); ++i) {
    text_.clear();
    appendFloatText(text_, std::max(0.0f, loss.materials[i]));
    w.setText(lost[i], text_);
  }
  // The halving is worked out again from the amount held before the death, matching what die did
  // to the stock.
  renderMessage(w, Message("surface.death.science").number(loss.science).number(loss.science * 0.5f), text_);
  w.setText(science, text_);
  renderMessage(w, Message("surface.death.colonist").whole(loss.population).whole(loss.population - 1.0f), text_);
  w.setText(colonists, text_);
  w.setActive(deathCard.id, true);
  told_ = true;
}

void ExpeditionReport::writeReturn() {
  World& w = world();
  const std::vector<float>& raw = colony().ship.rawResources;
  // Stops before the science slot, which has its own label below.
  for (std::size_t i = 0; i < brought.size() && i < DadosCientificos; ++i) {
    text_.clear();
    text_ += '+';  // appended: GCC 12 at -O3 sees a false overlap in assigning a literal
    // 12 at landing and 20 now gives +8; a stock that shrank gives +0.
    appendFloatText(text_, std::max(0.0f, raw[i] - atLanding_[i]));
    w.setText(brought[i], text_);
  }
  renderMessage(w, Message("surface.return.science").whole(std::max(0.0f, raw[DadosCientificos] - atLanding_[DadosCientificos])),
                text_);
  w.setText(broughtScience, text_);
  w.setActive(returnCard.id, true);
  told_ = true;
}

}  // namespace gs
