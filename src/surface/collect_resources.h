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

  void onFrame() override;
  // Hides this deposit's science-data button for good once a press was made.
  void BotaoDadoCientifico();

  static void describe(ClassBuilder<CollectResources>& c);
};

}  // namespace gs
