// npc_firing.h: a creature's weapon, shooting at the tagged target in range.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class NPCFiring : public Behaviour {
 public:
  TemplateRef gunPrefab;
  float fireDelay = 0.25f;
  Vec3 bulletOffSet{0.0f, 0.5f, 0.0f};
  float dis = 5.0f;
  std::string objectTag = "Player";
  SoundRef shoot;

  // Shoots at the tagged target in range once the cooldown is over.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<NPCFiring>& c);

 private:
  float cooldownTimer = 0.0f;
  ObjectRef target;
};

}  // namespace gs
