// player.h: the astronaut on the surface of a celestial body.
//
// Walks with the arrow buttons, shows the colony's stock on its status labels,
// takes contact damage, collects at deposits, and ends the expedition by
// dying or by returning to the ship.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/reflection.h"

namespace gs {

class Player : public Behaviour {
 public:
  float moveSpeed = 0.0f;
  ObjectRef animator;
  std::vector<ObjectRef> botoes;
  bool walking = false;
  bool facingRight = true;
  bool isPressedHorizontal = false;
  bool IspressedVertical = false;
  int leftOrRight = 1;
  std::vector<LabelRef> playerStatus;
  std::vector<ObjectRef> objetos;
  std::vector<std::string> nameObj;
  bool ativado = false;
  std::vector<ObjectRef> inimigos;
  std::vector<SoundRef> sounds;
  std::string audioo;
  std::vector<TemplateRef> particulas;
  float spawnDistance = 2.0f;

  void onCreate() override;
  void onFrame() override;
  void onCollisionBegin(GameObject& other) override;
  void onTriggerBegin(GameObject& other) override;
  void onTriggerStay(GameObject& other) override;

  // Arrow buttons: press starts walking that way, release stops.
  void DireitaTrue();
  void EsquerdaTrue();
  void CimaTrue();
  void BaixoTrue();
  void DireitaFalse();
  void EsquerdaFalse();
  void CimaFalse();
  void BaixoFalse();

  void DesativarBotao();
  void Flip();
  void ReturnToGenerationShip();
  void Returning();
  void CallPlayer();

  // Collect buttons: one random gain into one slot of the hold.
  void ColetarCarbono();
  void ColetarAgua();
  void ColetarHidrogenio();
  void ColetarMetal();
  void ColetarHelio3();
  void ColetarUranio();
  void ColetarDadosCientificos();

  static void describe(ClassBuilder<Player>& c);

 private:
  void pressHorizontal(int direction);
  void pressVertical(int direction);
  void releaseArrow(bool& pressed);
  void writeStatus();
  void checkDeath();
  void die();
  void hit(float damage);
  void collect(int slot, int bound, int soundItem);
  AnimatorParams* animation() const;

  std::string text_;  // reused for the status labels so a frame allocates nothing
};

}  // namespace gs
