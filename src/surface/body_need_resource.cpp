// body_need_resource.cpp: landing on a body and its exposure against the suit.
#include "surface/body_need_resource.h"

#include "platform/world.h"
#include "state/colony_state.h"
#include "state/landing_rules.h"

namespace gs {

// Creation settles the landing: it charges the colony's stocks, records whether this is open space
// and rolls for sickness. Each frame then runs the symbols' timer down and applies radiation, cold
// and heat to the astronaut's health. Both steps work on the shared colony state.
void BodyNeedResource::describe(ClassBuilder<BodyNeedResource>& c) {
  c.field("valoresGastos", &BodyNeedResource::valoresGastos, kLandingCostSlots.size())
      .field("simbolos", &BodyNeedResource::simbolos)
      .field("timer", &BodyNeedResource::timer)
      .field("radiation", &BodyNeedResource::radiation)
      .field("temperature", &BodyNeedResource::temperature, 2)
      .field("doencaValor", &BodyNeedResource::doencaValor)
      .field("necessario", &BodyNeedResource::necessario)
      .field("isOuterSpace", &BodyNeedResource::isOuterSpace);
}

// Plain difference of exposure and suit: radiation 5 against suitRad 3 gives 2, against 6 it gives
// -1. Cold and heat need both items of temperature.
float healthLostPerSecond(const BodyNeedResource& body, Hazard hazard) {
  const PlayerState& p = colony().player;
  switch (hazard) {
    case Hazard::Radiation: return body.radiation - p.suitRad;
    case Hazard::Cold: return body.temperature[kCold] - p.suitTemperature[kCold];
    case Hazard::Heat: return body.temperature[kHeat] - p.suitTemperature[kHeat];
  }
  return 0.0f;
}

void BodyNeedResource::onCreate() {
  ColonyState& c = colony();
  // Costs may drive a stock negative; the astronaut's next frame repairs it.
  for (std::size_t i = 0; i < kLandingCostSlots.size(); ++i)
    landingCostStock(c, kLandingCostSlots[i]) -= static_cast<float>(valoresGastos[i]);
  AtualizarCarga();
  for (ObjectRef s : simbolos) world().setActive(s.id, true);
  c.player.eVA = isOuterSpace;
  doencaValor = static_cast<float>(world().random().rangeInt(0, kSicknessRolls));
  // The roll can only clear the flag; a healthy result leaves an earlier sickness in place.
  if (rollMakesSick(doencaValor, c.body.doencaMenosMenos, necessario)) c.ship.populationIsHealthy = false;
}

void BodyNeedResource::onFrame() {
  PlayerState& p = colony().player;
  timer -= deltaTime();
  if (timer <= 0.0f) {
    for (ObjectRef s : simbolos) world().destroy(s.id);
    timer = 0.0f;
  }
  // The hazards add up, so surplus protection against one offsets another: 2, -1 and 0 take 1
  // health per second.
  for (Hazard h : {Hazard::Radiation, Hazard::Cold, Hazard::Heat}) p.health -= healthLostPerSecond(*this, h) * deltaTime();
}

}  // namespace gs
