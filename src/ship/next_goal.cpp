// next_goal.cpp: the goal, and the line that shows it.
#include "ship/next_goal.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"
#include "ship/capacity_rules.h"
#include "ship/first_minute_guide.h"
#include "ship/journey_check.h"
#include "ship/refusals.h"
#include "ship/ship_view.h"
#include "ship/space_ship_manager.h"
#include "ship/star_systems.h"
#include "ship/upgrade_catalog.h"

namespace gs {

namespace {

// Every price part of a row added up: what "cheapest" compares.
long long totalPrice(const UpgradeRow& row, ColonyState& state) {
  long long total = 0;
  // Parts paid from different stocks are added one for one, so a price of 10 of one stock and 5 of
  // another compares as 15.
  for (int i = 0; i < row.partCount; ++i) total += costOf(state, row.parts[i]);
  return total;
}

// The cheapest row that `pick` accepts (the first of a tie), or null.
template <class Pick>
const UpgradeRow* cheapest(ColonyState& state, Pick pick) {
  const UpgradeRow* best = nullptr;
  long long price = 0;
  for (const UpgradeRow& row : upgradeCatalog()) {
    if (!pick(row)) continue;
    const long long p = totalPrice(row, state);
    // The 0 that `price` starts with is not a real price, so the first accepted row is taken
    // through !best. After it only a strictly lower price replaces the row: of 30, 20, 20 the
    // second row is kept.
    if (!best || p < price) best = &row, price = p;
  }
  return best;
}

// What a short price part lacks and where it is found.
Message lacking(const UpgradeRow& row, const CostPart& part, ColonyState& state, std::span<const BodyContents> bodies) {
  const std::string_view caption = upgradeCaption(row.operation);
  // Stocks hold fractions but the message shows a whole number, so the gap is rounded up: a cost
  // of 20 with 12.5 in stock lacks 7.5 and shows 8. Rounding down would name an amount that still
  // falls short.
  const float more = std::ceil(static_cast<float>(costOf(state, part)) - stockOf(state, part));
  const std::string_view stock = stockName(part);
  const bool aboard = gainedAboard(part.stock, part.slot);
  // A part paid from the ship's own stocks leaves here, so its slot is never used as an index into
  // the bodies' `holds` below.
  if (part.stock == Stock::Ship) return Message("goal.make").key(caption).whole(more).key(stock);
  const auto holder = std::find_if(bodies.begin(), bodies.end(),
                                   [&](const BodyContents& b) { return b.holds[part.slot]; });
  // This is also the way taken while the bodies have not been read yet: an empty list finds no
  // holder, and the message names no body.
  if (holder == bodies.end())
    return Message(aboard ? "goal.extract" : "goal.elsewhere").key(caption).whole(more).key(stock);
  return Message(aboard ? "goal.gatherOrExtract" : "goal.gather").key(caption).whole(more).key(stock).key(holder->name);
}

bool reached(const VoyageRecord& voyage, std::string_view star) {
  return std::find(voyage.stars.begin(), voyage.stars.end(), star) != voyage.stars.end();
}

}  // namespace

// Each case returns, so the order of the tests is the priority, and the later ones may count on a
// colony that is neither rioting nor sick.
Message nextGoal(ColonyState& state, std::span<const BodyContents> bodies, const VoyageRecord& voyage) {
  const ShipState& s = state.ship;
  if (s.populationIsInConflict) {
    // The kill count may already be at or past the threshold while the conflict lasts. The rest is
    // then 0 or less, and the other riot message takes over from a count.
    const int left = kKillsThatClearUnrest - state.npc.inimigosMortos;
    return left > 0 ? Message("goal.riot").whole(static_cast<float>(left)) : Message("goal.riotStocks");
  }
  if (!s.populationIsHealthy)
    return Message("goal.sick").whole(static_cast<float>(wrappingSub(s.maxResourcesQuant[Consumivel], kRecoveryMargin)));
  // A null firstShortPart means that the stocks pay the whole row. Only the stocks need testing,
  // since a sick colony, the other reason for refusing an upgrade, has returned above.
  if (const UpgradeRow* now = cheapest(state, [&](const UpgradeRow& row) { return !firstShortPart(row, state); }))
    return Message("goal.buy").key(upgradeCaption(now->operation));
  // The first fitting star in table order is named, whatever its prices.
  for (const StarSystem& star : starSystems())
    if (!reached(voyage, star.name) && journeyAllowed(star, s.resourcesQuant)) return Message("goal.travel").text(star.name);
  const UpgradeRow* next = cheapest(state, [](const UpgradeRow&) { return true; });
  if (!next) return {};
  // Dereferencing firstShortPart relies on the search above: a row without a short part would
  // already have been returned as the one to buy.
  return lacking(*next, *firstShortPart(*next, state), state, bodies);
}

// ---------------------------------------------------------------------------
// The line on the ship
// ---------------------------------------------------------------------------

void NextGoalLine::describe(ClassBuilder<NextGoalLine>& c) {
  // The minimum length kGuidePlaces lets onFrame index both arrays by place without checking their
  // size.
  c.field("ship", &NextGoalLine::ship)
      .field("lines", &NextGoalLine::lines, kGuidePlaces)
      .field("texts", &NextGoalLine::texts, kGuidePlaces);
}

void NextGoalLine::onStart() {
  // The guide is looked up once and may be null; onFrame then treats it as not showing.
  guide_ = world().findBehaviour<FirstMinuteGuide>();
  onFrame();
}

void NextGoalLine::onFrame() {
  World& w = world();
  const GameObject* o = w.get(ship);
  const SpaceShipManager* manager = o ? o->behaviour<SpaceShipManager>() : nullptr;
  const bool wanted = manager && w.session().settings().goalLine && !(guide_ && guide_->showing());
  // Every reason to hide the line ends as Covered, so the loop below switches both places off
  // through one path. That loop has to run before the early return, or the line last shown would
  // stay on screen.
  const ShipView view = wanted ? shipViewOf(w, *manager) : ShipView::Covered;
  for (int p = 0; p < kGuidePlaces; ++p)
    w.setActive(lines[p].id, (p == kGuideOverExterior && view == ShipView::Exterior) ||
                                 (p == kGuideOverInterior && view == ShipView::Interior));
  if (view == ShipView::Covered) return;
  // The system's scene is read once the line is first in view, not before the ship's first
  // picture, and once it has come (the page fetches the star systems' after its first frame).
  if (!bodiesRead_ && w.sceneFrames() > 0 && !w.sceneComing(colony().ship.nomeDoSistema)) {
    bodies_ = bodyContentsOf(w, colony().ship.nomeDoSistema);
    // The flag is separate from the list because a system may give no bodies; testing for an empty
    // list would read the scene again in every frame.
    bodiesRead_ = true;
  }
  renderMessage(w, nextGoal(colony(), bodies_, w.session().logbook().voyage), text_);
  w.setText(texts[view == ShipView::Exterior ? kGuideOverExterior : kGuideOverInterior], text_);
}

}  // namespace gs
