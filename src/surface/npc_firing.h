// npc_firing.h: a creature's weapon, shooting at the tagged target in range.
#pragma once

#include <string>

#include "platform/reflection.h"
#include "state/shared_names.h"
#include "surface/weapon.h"

namespace gs {

class NPCFiring : public Weapon {
 public:
  float dis = 5.0f;
  std::string objectTag{kPlayerTag};

  // Shoots at the tagged target in range once the cooldown is over.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<NPCFiring>& c);

 private:
  ObjectRef target;
};

}  // namespace gs
