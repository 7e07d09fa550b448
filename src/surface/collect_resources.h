// collect_resources.h: a deposit that offers its collect buttons while the astronaut is near.
//
// All deposits and proximity switches share one hide timer and the gain
// bounds of the deposit found near last (class-wide, in the colony state).
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class CollectResources : public Behaviour {
 public:
  ObjectRef player;
  ObjectRef botao;
  float dist = 3.0f;
  int valorEstatico = 0;
  ObjectRef botaoDadoC;
  int dadoCValorEstatico = 0;
  bool clicked = true;

  // Offers the buttons while the astronaut is near; counts the shared hide timer down.
  void onFrame() override;
  // The astronaut is within `dist` of the deposit.
  bool inReach() const;
  // Hides this deposit's science-data button for good once a press was made.
  void BotaoDadoCientifico();

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<CollectResources>& c);
};

}  // namespace gs
