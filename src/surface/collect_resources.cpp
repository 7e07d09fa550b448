// collect_resources.cpp: the deposit's frame step and the science-data handshake.
#include "surface/collect_resources.h"

#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {

// In reach, a deposit publishes its two values to the shared collect state, shows its buttons and
// restarts the hide timer. Near or far, it then runs that timer down and hides botao when it
// passes zero. A press arrives as the player state's buttonClicked flag.
void CollectResources::describe(ClassBuilder<CollectResources>& c) {
  c.field("player", &CollectResources::player)
      .field("botao", &CollectResources::botao)
      .field("dist", &CollectResources::dist)
      .field("valorEstatico", &CollectResources::valorEstatico)
      .field("botaoDadoC", &CollectResources::botaoDadoC)
      .field("dadoCValorEstatico", &CollectResources::dadoCValorEstatico)
      .field("clicked", &CollectResources::clicked);
  c.op("BotaoDadoCientifico", &CollectResources::BotaoDadoCientifico);
}

bool CollectResources::inReach() const {
  const GameObject* astronaut = world().get(player);
  return astronaut && distance2D(astronaut->position(), self().position()) <= dist;
}

void CollectResources::onFrame() {
  CollectState& shared = colony().collect;
  if (inReach()) {
    shared.dadoCValorColetavel = dadoCValorEstatico;
    shared.valorColetavel = valorEstatico;
    world().setActive(botao.id, true);
    shared.timer = 1.0f;
    BotaoDadoCientifico();
  }
  // Each deposit takes its own deltaTime off the one timer: three at 0.02 s frames take 0.06.
  shared.timer -= deltaTime();
  if (shared.timer < 0.0f) {
    world().setActive(botao.id, false);
    shared.timer = -1.0f;
  }
}

void CollectResources::BotaoDadoCientifico() {
  PlayerState& p = colony().player;
  if (p.buttonClicked) {
    // A deposit already used leaves the flag set, so the press stays for another.
    if (!clicked) return;
    world().setActive(botaoDadoC.id, false);
    clicked = false;
    p.buttonClicked = false;
  }
  if (clicked) world().setActive(botaoDadoC.id, true);
}

}  // namespace gs
