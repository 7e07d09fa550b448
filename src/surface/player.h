// player.h: the astronaut on the surface of a celestial body.
//
// Walks with the arrow buttons, shows the colony's stock on its status labels,
// takes contact damage, collects at deposits, and ends the expedition by
// dying or by returning to the ship.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/reflection.h"
#include "state/colony_state.h"
#include "surface/combatant.h"

namespace gs {

// Entries of Player.botoes.
enum PlayerButton : int { kFireButton, kWeaponAim, kReturnButton, kPlayerButtonSlots };
// Items of Player.sounds.
enum PlayerSound : int { kHitSound, kWalkSound, kDataSound, kLiquidSound, kCarbonSound, kOreSound, kPlayerSoundSlots };
// Entries of Player.objetos.
enum PlayerPart : int { kAstronautBody, kLander, kReturnView, kPlayerPartSlots };
// Labels of Player.playerStatus: the six cargo materials by RawResource slot, then these.
enum PlayerStatus : int { kScienceStatus = DadosCientificos, kCargoStatus, kHealthStatus, kPlayerStatusSlots };

// The astronaut: a combatant (combatant.h) with the animator, the harmful tags
// and the facing of its base.
class Player : public Combatant<float> {
 public:
  Player();

  float moveSpeed = 0.0f;
  std::vector<ObjectRef> botoes;
  bool walking = false;
  bool isPressedHorizontal = false;
  bool IspressedVertical = false;
  int leftOrRight = 1;
  std::vector<LabelRef> playerStatus;
  std::vector<ObjectRef> objetos;
  bool ativado = false;
  std::vector<ObjectRef> inimigos;
  std::vector<SoundRef> sounds;
  std::string audioo;
  std::vector<TemplateRef> particulas;
  float spawnDistance = 2.0f;

  // What the death took, kept for the card that tells it (no rule reads it).
  struct Loss {
    bool died = false;
    std::array<float, DadosCientificos> materials{};  // every cargo material, as the hold held it
    float science = 0.0f;                             // science data before it was halved
    float population = 0.0f;                          // colonists before the one lost
  };
  Loss loss;

  // Clears EVA; the body sets it again for open space.
  void onCreate() override;
  // Walks, shows the status, repairs negative stock, checks death and caps health.
  void onFrame() override;
  // Arrow buttons: press starts walking that way, release stops.
  void DireitaTrue();
  void EsquerdaTrue();
  void CimaTrue();
  void BaixoTrue();
  void DireitaFalse();
  void EsquerdaFalse();
  void CimaFalse();
  void BaixoFalse();

  // Hides the return button while an enemy is closer than 15 during a conflict.
  void DesativarBotao();
  // Toggles the facing and mirrors the object.
  void Flip();
  // Starts the return: lander shown, health 1000, tag "Untagged", "Returning" in 2 s.
  void ReturnToGenerationShip();
  // Saves, shows the loading view and loads the ship scene.
  void Returning();
  // Loads the ship scene after a death.
  void CallPlayer();

  // Collect buttons: one random gain into one slot of the hold.
  void ColetarCarbono();
  void ColetarAgua();
  void ColetarHidrogenio();
  void ColetarMetal();
  void ColetarHelio3();
  void ColetarUranio();
  void ColetarDadosCientificos();

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Player>& c);

 private:
  // Holds a left or right arrow.
  void pressHorizontal(int direction);
  // Holds an up or down arrow.
  void pressVertical(int direction);
  // Releases an arrow of one axis.
  void releaseArrow(bool& pressed);
  // Writes the nine status labels.
  void writeStatus();
  // Runs the death once health falls below 1.
  void checkDeath();
  // Loses the hold, a colonist and the astronaut, saves and calls the ship in 2 s.
  void die();
  // Contact damage: a collision with tag item 0 costs 0.5 of health, trigger tags items 1 and 2 cost 3 and 4.
  void takeHit(float damage, bool byCollision) override;
  // Adds one random gain to a hold slot with its sound and effect.
  void collect(int slot, int bound, PlayerSound sound);

  std::string text_;  // reused for the status labels so a frame allocates nothing
};

}  // namespace gs
