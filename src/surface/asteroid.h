// asteroid.h: an asteroid that explodes when the astronaut comes close.
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class Asteroid : public Behaviour {
 public:
  TemplateRef explosion;
  ObjectRef player;
  float distanceBetween = 3.0f;
  Vec3 explosionOffset;

  // Finds the astronaut; without one the asteroid never goes off.
  void onCreate() override;
  // Explodes once the astronaut is within distanceBetween.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Asteroid>& c);
};

}  // namespace gs
