// logbook_keeper.cpp: what the logbook counts, as the colony changes.
#include "ship/logbook_keeper.h"

#include <algorithm>

#include "platform/world.h"
#include "ship/space_ship_manager.h"
#include "ship/star_systems.h"
#include "state/shared_names.h"

namespace gs {

namespace {

// What a stock gained from `before` to `now`: a negative amount repaired to 0 gained nothing.
float gained(float before, float now) { return std::max(0.0f, now - std::max(before, 0.0f)); }

}  // namespace

void LogbookKeeper::describe(ClassBuilder<LogbookKeeper>& c) { c.field("astronaut", &LogbookKeeper::astronaut); }

void LogbookKeeper::onStart() {
  ship_ = world().findBehaviour<SpaceShipManager>();
  Session& session = world().session();
  VoyageRecord& v = session.logbook().voyage;
  if (!astronaut.id.valid()) {
    // The ship scene starts where the ship is: a star first reached now is the voyage's next.
    if (const StarSystem* here = starAt(colony().ship.indexDoSistema);
        here && std::find(v.stars.begin(), v.stars.end(), here->name) == v.stars.end())
      v.stars.emplace_back(here->name);
  } else {
    ++v.landings;
  }
  session.keepLogbook();
  look();
}

void LogbookKeeper::look() {
  const ShipState& s = colony().ship;
  std::copy_n(s.rawResources.begin(), kRawResourceSlots, raw_.begin());
  population_ = s.resourcesQuant[Populacao];
  rioting_ = s.populationIsInConflict;
  const GameObject* a = world().get(astronaut);
  alive_ = a && a->tag == kPlayerTag;
  travelling_ = ship_ && ship_->travelPending;
}

void LogbookKeeper::onFrame() {
  Session& session = world().session();
  VoyageRecord& v = session.logbook().voyage;
  const ShipState& s = colony().ship;
  const float dt = deltaTime();
  bool news = false;
  v.seconds += dt;

  for (int k = 0; k < kRawResourceSlots; ++k) {
    const double gain = gained(raw_[k], s.rawResources[k]);
    (k == DadosCientificos ? v.science : v.materials) += gain;
  }

  // A journey paid since the last frame took its passengers: they are not lost.
  float lost = std::max(population_, 0.0f) - std::max(s.resourcesQuant[Populacao], 0.0f);
  if (ship_ && ship_->travelPending && !travelling_)
    if (const StarSystem* star = starAt(s.maisUmIndex)) lost -= static_cast<float>(star->populationPrice);
  if (lost > 0) v.colonistsLost += lost;

  if (s.populationIsInConflict) {
    if (!rioting_) {
      ++v.riots;
      news = true;
    }
    v.riotSeconds += dt;
  }
  const GameObject* a = world().get(astronaut);
  if (alive_ && a && a->tag == kDeadTag) {
    ++v.deaths;
    news = true;
  }
  if (news) session.keepLogbook();
  look();
}

void recordColonyLost(Session& session) {
  Logbook& book = session.logbook();
  book.lostColony = book.voyage;
  book.voyage = {};
  session.keepLogbook();
}

}  // namespace gs
