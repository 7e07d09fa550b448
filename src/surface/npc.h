// npc.h: a creature of the surface: chases the astronaut within a band of
// distances, turns toward it, takes hits, dies and is removed.
//
// Its tag decides its part, by the table of creature kinds (creature_kinds.h):
// "Enemy" exists only during a conflict and counts as a kill, "Ally" costs a
// colonist when it dies, "alien" always stays.
#pragma once

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/reflection.h"
#include "state/shared_names.h"
#include "surface/combatant.h"

namespace gs {

// A creature: a combatant (combatant.h) with the animator, the harmful tags
// and the facing of its base.
class NPC : public Combatant<int> {
 public:
  NPC();

  float speed = 0.0f;
  float Verspeed = 1.0f;
  float move = 0.0f;
  int health = 6;
  ObjectRef firingSpt;
  float dist = 3.0f;
  float maxDist = 15.0f;
  SoundRef soundsNPC;
  ObjectRef walkSound;
  std::string nomeMorto{kDeadTag};

  // Finds the astronaut to chase.
  void onCreate() override;
  // Chases, turns, pays for a killed enemy, plays the death and removes the creature out of a conflict.
  void onFrame() override;
  // A dead creature whose kind costs a colonist pays it and takes its dead name; a creature tagged "Dead" spins.
  void AllyMetodo();
  // Removes the creature (the delayed call after its death).
  void DestruirObjeto();

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<NPC>& c);

 private:
  // Moves within the chase band, across and then up or down.
  void chase(const GameObject& target);
  // Turns toward the astronaut and points the vertical walk at it.
  void face(const GameObject& target);
  // Freezes the dead creature and schedules its removal.
  void dieEffects();
  // Contact damage: a collision with tag item 0 costs 2 and widens the chase, trigger tags items 1 and 2 cost 1 and 3.
  void takeHit(int damage, bool byCollision) override;

  ObjectRef player;
  bool walk = false;
  bool removalScheduled = false;  // later removals would fall due after the first and change nothing
};

}  // namespace gs
