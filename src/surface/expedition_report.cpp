// expedition_report.cpp: the death and return cards.
#include "surface/expedition_report.h"

#include <algorithm>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "state/shared_names.h"
#include "surface/player.h"

namespace gs {

namespace {
// Notices how an expedition ended, keeps that as news and shows it on the death or the return
// card. While an astronaut is set, onFrame checks its tag until noteEnd has filled the news; show
// then writes the labels. The news lives in this one variable rather than in the behaviour, so the
// instance in the next scene finds it and shows it again until Dismiss clears it.
ExpeditionNews news;
}  // namespace

ExpeditionNews& expeditionNews() { return news; }

void ExpeditionReport::describe(ClassBuilder<ExpeditionReport>& c) {
  c.field("astronaut", &ExpeditionReport::astronaut)
      .field("deathCard", &ExpeditionReport::deathCard)
      .field("lost", &ExpeditionReport::lost, DadosCientificos)
      .field("science", &ExpeditionReport::science)
      .field("colonists", &ExpeditionReport::colonists)
      .field("returnCard", &ExpeditionReport::returnCard)
      .field("brought", &ExpeditionReport::brought, DadosCientificos)
      .field("broughtScience", &ExpeditionReport::broughtScience)
      .op("Dismiss", &ExpeditionReport::Dismiss);
}

void ExpeditionReport::onStart() {
  // The landing's costs are paid at the body's creation; a stock they took
  // below zero counts as the zero the astronaut's first frame makes of it.
  const std::vector<float>& raw = colony().ship.rawResources;
  // The index runs over atLanding_, so rawResources must have at least kRawResourceSlots entries.
  for (std::size_t i = 0; i < atLanding_.size(); ++i) atLanding_[i] = std::max(0.0f, raw[i]);
  world().setActive(deathCard.id, false);
  world().setActive(returnCard.id, false);
  // A landing starts a new expedition: what the last one told is behind it.
  if (astronaut.valid()) expeditionNews() = {};
  // Runs a first frame at once, after both cards are hidden, so that waiting news brings its card
  // straight back.
  onFrame();
}

void ExpeditionReport::onFrame() {
  // ended_ stays set after Dismiss; otherwise the unchanged tag would note the same end again and
  // reopen the card.
  if (!ended_)
    if (const GameObject* a = world().get(astronaut)) noteEnd(*a);
  if (!shown_ && expeditionNews().kind != ExpeditionNews::Kind::None) show();
}

void ExpeditionReport::noteEnd(const GameObject& a) {
  ExpeditionNews n;
  if (a.tag == kDeadTag) {
    const Player* player = a.behaviour<Player>();
    // Returning before ended_ is set means the next frame tries again, until the player's loss is
    // filled in.
    if (!player || !player->loss.died) return;
    const Player::Loss& loss = player->loss;
    n.kind = ExpeditionNews::Kind::Death;
    std::copy(loss.materials.begin(), loss.materials.end(), n.materials.begin());
    n.science = loss.science;
    n.population = loss.population;
  } else if (a.tag == kUntaggedTag) {
    const std::vector<float>& raw = colony().ship.rawResources;
    n.kind = ExpeditionNews::Kind::Return;
    // With 5 at the landing and 17 now the card says 12; a stock that shrank counts as 0, not as a
    // negative gain.
    for (std::size_t i = 0; i < n.materials.size(); ++i) n.materials[i] = std::max(0.0f, raw[i] - atLanding_[i]);
    n.science = std::max(0.0f, raw[DadosCientificos] - atLanding_[DadosCientificos]);
  } else {
    return;
  }
  expeditionNews() = n;
  ended_ = true;
}

void ExpeditionReport::show() {
  World& w = world();
  const ExpeditionNews& n = expeditionNews();
  const bool death = n.kind == ExpeditionNews::Kind::Death;
  const std::vector<LabelRef>& amounts = death ? lost : brought;
  for (std::size_t i = 0; i < amounts.size() && i < n.materials.size(); ++i) {
    text_.clear();
    if (!death) text_ += '+';  // appended: GCC 12 at -O3 sees a false overlap in assigning a literal
    appendFloatText(text_, std::max(0.0f, n.materials[i]));
    w.setText(amounts[i], text_);
  }
  if (death) {
    // The news holds the amount before the halving, so the half is worked out here: 7 gives 3.5.
    renderMessage(w, Message("surface.death.science").number(n.science).number(n.science * 0.5f), text_);
    w.setText(science, text_);
    renderMessage(w, Message("surface.death.colonist").whole(n.population).whole(n.population - 1.0f), text_);
    w.setText(colonists, text_);
  } else {
    renderMessage(w, Message("surface.return.science").whole(n.science), text_);
    w.setText(broughtScience, text_);
  }
  w.setActive(deathCard.id, death);
  w.setActive(returnCard.id, !death);
  shown_ = true;
}

void ExpeditionReport::Dismiss() {
  // The news must go along with shown_, or the next onFrame would show the card again.
  expeditionNews() = {};
  world().setActive(deathCard.id, false);
  world().setActive(returnCard.id, false);
  shown_ = false;
}

}  // namespace gs
