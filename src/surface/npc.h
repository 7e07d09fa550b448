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
  void onFrame() override;
  void onCollisionBegin(GameObject& other) override;
  void onTriggerBegin(GameObject& other) override;
  void onTriggerStay(GameObject& other) override;

  // A dead ally costs a colonist; a creature tagged "Dead" spins.
  void AllyMetodo();
  // Removes the creature (the delayed call after its death).
  void DestruirObjeto();

  static void describe(ClassBuilder<NPC>& c);

 private:
  void chase(const GameObject& target);
  void face(const GameObject& target);
  void Flip();
  void dieEffects();
  void hit(int damage);
  AnimatorParams* animation() const;

  ObjectRef player;
  bool facingRight = true;
  bool walk = false;
};

}  // namespace gs
