// journey_board.cpp: the galaxy map's needs, prices and reasons.
#include "ship/journey_board.h"

#include <algorithm>
#include <cmath>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "ship/journey_check.h"
#include "ship/capacity_rules.h"
#include "ship/refusals.h"
#include "ship/stock_names.h"
#include "ship/space_ship_manager.h"

namespace gs {

// Rewrites the galaxy map's labels and marks each frame from the ship's current state. onFrame()
// first runs checkJourney() for every star to write a short status under it, then fills a single
// card for the star selected in the ship manager. If that journey is allowed, the reason label
// receives the forecast built by writeForecast(); if not, it receives the refusal. text_ is a
// scratch buffer shared by all of this, refilled before each label is set.
void JourneyBoard::describe(ClassBuilder<JourneyBoard>& c) {
  c.field("starStatus", &JourneyBoard::starStatus, starSystems().size())
      .field("here", &JourneyBoard::here, starSystems().size())
      .field("title", &JourneyBoard::title)
      .field("needs", &JourneyBoard::needs, kShipResourceSlots)
      .field("met", &JourneyBoard::met, kShipResourceSlots)
      .field("short", &JourneyBoard::shortOf, kShipResourceSlots)
      .field("price", &JourneyBoard::price)
      .field("reason", &JourneyBoard::reason);
}

// "After paying: Cargo over, Energy short. A riot in 15 s": what the payment leaves, and the riot it brings.
void JourneyBoard::writeForecast(const World& w, const JourneyForecast& f, const ShipState& s) {
  text_.clear();
  // The loop relies on the slots from Carga to Populacao being consecutive, and it names only the
  // stores that are out of order.
  for (int k = Carga; k <= Populacao; ++k) {
    if (f.stores[k] == StoreJudgement::InOrder) continue;
    text_ += text_.empty() ? "" : ", ";
    text_ += translatedText(w, kShipResourceNames[k]);
    text_ += ' ';
    text_ += translatedText(w, f.stores[k] == StoreJudgement::Over ? "forecast.over" : "forecast.short");
  }
  if (text_.empty()) {
    renderMessage(w, Message("forecast.inOrder"), text_);
    return;
  }
  // The names move to list_ because renderMessage() writes its result into text_, which has held
  // them until now.
  list_ = text_;
  // A coming riot takes precedence over the other wordings, then any store over capacity. The time
  // left is rounded up: a counter of 3.2 gives 15 - 3.2 = 11.8, shown as 12.
  const bool over = std::find(f.stores.begin(), f.stores.end(), StoreJudgement::Over) != f.stores.end();
  const Message m = f.unrestCounts ? Message("forecast.riot").text(list_)
                                         .whole(std::ceil(static_cast<float>(kUnrestSeconds) - s.counter))
                    : over ? Message("forecast.overCounts").text(list_)
                           : Message("forecast.leaves").text(list_);
  renderMessage(w, m, text_);
}

void JourneyBoard::onFrame() {
  World& w = world();
  const ShipState& s = colony().ship;
  const std::span<const StarSystem> stars = starSystems();
  for (std::size_t k = 0; k < stars.size(); ++k) {
    // The ship's own star gets the "here" wording whatever its journey check says.
    const bool isHere = static_cast<int>(k) == s.indexDoSistema;
    const JourneyCheck c = checkJourney(stars[k], s);
    w.setActive(here[k].id, isHere);
    Message m = isHere ? Message("galaxy.here")
                       : c.allowed ? Message("galaxy.ready") : Message("galaxy.short").whole(static_cast<float>(c.shortCount));
    renderMessage(w, m, text_);
    w.setText(starStatus[k], text_);
  }

  // The card: the star the travel button goes to (the one chosen, Rigel before any choice).
  const SpaceShipManager* ship = w.findBehaviour<SpaceShipManager>();
  const StarSystem* star = starAt(ship ? ship->indexProOutro : 0);
  // With no star at the chosen index, the card keeps its previous content; the statuses above are
  // already up to date.
  if (!star) return;
  const JourneyCheck c = checkJourney(*star, s);
  const bool isHere = star == starAt(s.indexDoSistema);
  renderMessage(w, Message(isHere ? "galaxy.titleHere" : "galaxy.title").text(star->name), text_);
  w.setText(title, text_);
  for (const NeedLine& line : c.lines) {
    text_.clear();
    // The stock is cut to a whole number, so 69.9 against a need of 70 reads "69/70" and does not
    // look met.
    appendTruncatedIntText(text_, line.have);
    text_ += '/';
    appendIntText(text_, line.need);
    w.setText(needs[line.slot], text_);
    w.setActive(met[line.slot].id, line.met);
    w.setActive(shortOf[line.slot].id, !line.met);
  }
  renderMessage(w, Message("galaxy.price").whole(static_cast<float>(star->rawPrice))
                       .whole(static_cast<float>(star->energyPrice)).whole(static_cast<float>(star->consumablesPrice))
                       .whole(static_cast<float>(star->populationPrice)), text_);
  w.setText(price, text_);
  // The forecast describes the stores after payment, so it is made only for a journey that can be
  // paid.
  if (c.allowed) writeForecast(w, forecastJourney(*star, s), s);
  else renderMessage(w, journeyRefusal(c, s), text_);
  w.setText(reason, text_);
}

}  // namespace gs
