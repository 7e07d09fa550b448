// npc.h: a creature of the surface: chases the astronaut within a band of
// distances, turns toward it, takes hits, dies and is removed.
//
// Its tag decides its part: "Enemy" exists only during a conflict and counts
// as a kill, "Ally" costs a colonist when it dies, "alien" always stays.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/reflection.h"

namespace gs {

class NPC : public Behaviour {
 public:
  float speed = 0.0f;
  float Verspeed = 1.0f;
  float move = 0.0f;
  ObjectRef animator;
  int health = 6;
  std::vector<std::string> nameObj;
  ObjectRef firingSpt;
  float dist = 3.0f;
  float maxDist = 15.0f;
  SoundRef soundsNPC;
  ObjectRef walkSound;
  std::string nomeMorto = "Dead";

  // Finds the astronaut to chase.
  void onCreate() override;
  // Chases, turns, pays for a killed enemy, plays the death and removes the creature out of a conflict.
  void onFrame() override;
  // Contact damage: a collision with tag item 0 costs 2 and widens the chase.
  void onCollisionBegin(GameObject& other) override;
  // Contact damage: trigger tags items 1 and 2 cost 1 and 3.
  void onTriggerBegin(GameObject& other) override;
  // A lasting contact ends the hit animation.
  void onTriggerStay(GameObject& other) override;

  // A dead ally costs a colonist; a creature tagged "Dead" spins.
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
  // Toggles the facing and mirrors the object.
  void Flip();
  // Freezes the dead creature and schedules its removal.
  void dieEffects();
  // Loses health, shows the hit and plays its sound.
  void hit(int damage);
  // The animation parameters of the creature, or null.
  AnimatorParams* animation() const;

  ObjectRef player;
  bool facingRight = true;
  bool walk = false;
  bool removalScheduled = false;  // later removals would fall due after the first and change nothing
};

}  // namespace gs
