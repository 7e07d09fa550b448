// spawner.h: creates creatures away from the astronaut, up to a shared count.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class Spawner : public Behaviour {
 public:
  TemplateRef spawnThisPrefab;
  float fireDelay = 20.0f;
  float spawnDistance = 3.0f;

  // Creates a creature near the spawner when the astronaut is far and the count allows.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Spawner>& c);

 private:
  ObjectRef player;
  float cooldownTimer = 0.0f;
};

}  // namespace gs
