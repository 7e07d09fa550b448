// body_need_resource.cpp: landing on a body and its exposure against the suit.
#include "surface/body_need_resource.h"

#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {

void BodyNeedResource::describe(ClassBuilder<BodyNeedResource>& c) {
  c.field("valoresGastos", &BodyNeedResource::valoresGastos, 5)
      .field("simbolos", &BodyNeedResource::simbolos)
      .field("timer", &BodyNeedResource::timer)
      .field("radiation", &BodyNeedResource::radiation)
      .field("temperature", &BodyNeedResource::temperature, 2)
      .field("doencaValor", &BodyNeedResource::doencaValor)
      .field("necessario", &BodyNeedResource::necessario)
      .field("isOuterSpace", &BodyNeedResource::isOuterSpace);
}

void BodyNeedResource::onCreate() {
  ColonyState& c = colony();
  // Costs may drive a stock negative; the astronaut's next frame repairs it.
  c.ship.resourcesQuant[Energia] -= static_cast<float>(valoresGastos[0]);
  c.ship.resourcesQuant[Consumivel] -= static_cast<float>(valoresGastos[1]);
  c.ship.rawResources[Carbono] -= static_cast<float>(valoresGastos[2]);
  c.ship.rawResources[Agua] -= static_cast<float>(valoresGastos[3]);
  c.ship.rawResources[Hidrogenio] -= static_cast<float>(valoresGastos[4]);
  AtualizarCarga();
  for (ObjectRef s : simbolos) world().setActive(s.id, true);
  c.player.eVA = isOuterSpace;
  doencaValor = static_cast<float>(world().random().rangeInt(0, 101));
  if (doencaValor - c.body.doencaMenosMenos >= static_cast<float>(necessario)) c.ship.populationIsHealthy = false;
}

void BodyNeedResource::onFrame() {
  PlayerState& p = colony().player;
  timer -= deltaTime();
  if (timer <= 0.0f) {
    for (ObjectRef s : simbolos) world().destroy(s.id);
    timer = 0.0f;
  }
  p.health -= (radiation - p.suitRad) * deltaTime();
  p.health -= (temperature[kCold] - p.suitTemperature[kCold]) * deltaTime();
  p.health -= (temperature[kHeat] - p.suitTemperature[kHeat]) * deltaTime();
}

}  // namespace gs
