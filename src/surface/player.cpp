// player.cpp: the astronaut's walking, status display, damage, death, return and collecting.
#include "surface/player.h"

#include "platform/number_text.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "surface/scene_refs.h"

namespace gs {

namespace {
constexpr std::size_t kHitSound = 0;
constexpr std::size_t kWalkSound = 1;
constexpr float kNearEnemy = 15.0f;
constexpr float kReturnHealth = 1000.0f;
constexpr float kSceneDelay = 2.0f;
}  // namespace

void Player::describe(ClassBuilder<Player>& c) {
  c.field("moveSpeed", &Player::moveSpeed)
      .field("animator", &Player::animator)
      .field("botoes", &Player::botoes, 3)
      .field("walking", &Player::walking)
      .field("facingRight", &Player::facingRight)
      .field("isPressedHorizontal", &Player::isPressedHorizontal)
      .field("IspressedVertical", &Player::IspressedVertical)
      .field("leftOrRight", &Player::leftOrRight)
      .field("playerStatus", &Player::playerStatus, 9)
      .field("objetos", &Player::objetos, 3)
      .field("nameObj", &Player::nameObj, 3)
      .field("ativado", &Player::ativado)
      .field("inimigos", &Player::inimigos)
      .field("sounds", &Player::sounds, 6)
      .field("audioo", &Player::audioo)
      .field("particulas", &Player::particulas, 7)
      .field("spawnDistance", &Player::spawnDistance);
  c.op("DireitaTrue", &Player::DireitaTrue)
      .op("EsquerdaTrue", &Player::EsquerdaTrue)
      .op("CimaTrue", &Player::CimaTrue)
      .op("BaixoTrue", &Player::BaixoTrue)
      .op("DireitaFalse", &Player::DireitaFalse)
      .op("EsquerdaFalse", &Player::EsquerdaFalse)
      .op("CimaFalse", &Player::CimaFalse)
      .op("BaixoFalse", &Player::BaixoFalse)
      .op("DesativarBotao", &Player::DesativarBotao)
      .op("Flip", &Player::Flip)
      .op("ReturnToGenerationShip", &Player::ReturnToGenerationShip)
      .op("Returning", &Player::Returning)
      .changesScene()
      .op("CallPlayer", &Player::CallPlayer)
      .changesScene()
      .op("ColetarCarbono", &Player::ColetarCarbono)
      .op("ColetarAgua", &Player::ColetarAgua)
      .op("ColetarHidrogenio", &Player::ColetarHidrogenio)
      .op("ColetarMetal", &Player::ColetarMetal)
      .op("ColetarHelio3", &Player::ColetarHelio3)
      .op("ColetarUranio", &Player::ColetarUranio)
      .op("ColetarDadosCientificos", &Player::ColetarDadosCientificos);
}

// The body's creation step sets EVA again when it is open space.
void Player::onCreate() { colony().player.eVA = false; }

void Player::onFrame() {
  World& w = world();
  ColonyState& c = colony();
  w.findAllWithTag("Enemy", inimigos);
  setShown(w, botoes, 2, true);
  DesativarBotao();

  if (isPressedHorizontal) {
    walking = true;
    self().setPosition(self().position() + Vec3{moveSpeed, 0, 0} * deltaTime() * moveSpeed *
                                               static_cast<float>(leftOrRight));
  }
  if (IspressedVertical) {
    walking = true;
    self().setPosition(self().position() + Vec3{0, moveSpeed, 0} * deltaTime() * moveSpeed *
                                               static_cast<float>(c.player.upOrDown));
  }
  AnimatorParams* anim = animation();
  if (anim) anim->setBool("isWalking", walking);

  if (c.player.eVA) {
    if (anim) anim->setBool("isEVA", true);
    if (kWalkSound < sounds.size())
      if (SoundSource* s = w.sound(sounds[kWalkSound])) {
        s->clip = audioo;
        s->volume = 0.15f;
        s->pitch = 0.9f;
      }
  }

  const float health = c.player.health;
  if (leftOrRight > 0 && !facingRight && health > 0)
    Flip();
  else if (leftOrRight < 0 && facingRight && health > 0)
    Flip();

  writeStatus();
  ZerarNegativos();
  checkDeath();
  if (c.player.maxHealth < static_cast<float>(truncateToInt(c.player.health))) c.player.health = c.player.maxHealth;

  const bool fighting = c.ship.populationIsInConflict || ativado;
  setShown(w, botoes, 0, fighting);
  setShown(w, botoes, 1, fighting);
}

void Player::DesativarBotao() {
  World& w = world();
  for (ObjectRef enemy : inimigos) {
    const GameObject* e = w.get(enemy);
    if (e && colony().ship.populationIsInConflict && distance2D(e->position(), self().position()) < kNearEnemy)
      setShown(w, botoes, 2, false);
  }
}

void Player::Flip() {
  facingRight = !facingRight;
  self().localScale.x = -self().localScale.x;
}

// Status labels 0..5 the materials, 6 science data, 7 cargo against capacity, 8 health.
void Player::writeStatus() {
  World& w = world();
  const ShipState& s = colony().ship;
  for (std::size_t k = 0; k < 6 && k < playerStatus.size(); ++k) {
    text_.clear();
    appendFloatText(text_, s.rawResources[k]);
    w.setText(playerStatus[k], text_);
  }
  if (playerStatus.size() < 9) return;
  text_.clear();
  appendTruncatedIntText(text_, s.rawResources[DadosCientificos]);
  w.setText(playerStatus[6], text_);
  text_.clear();
  appendTruncatedIntText(text_, s.resourcesQuant[Carga]);
  text_ += '/';
  appendIntText(text_, s.maxResourcesQuant[Carga]);
  w.setText(playerStatus[7], text_);
  text_.clear();
  appendTruncatedIntText(text_, colony().player.health);
  w.setText(playerStatus[8], text_);
}

// Dies once health falls below 1.0 while still tagged "Player".
void Player::checkDeath() {
  if (truncateToInt(colony().player.health) <= 0 && self().tag == "Player") die();
}

void Player::die() {
  ColonyState& c = colony();
  if (AnimatorParams* anim = animation()) {
    anim->setBool("Damaged", false);
    anim->setBool("Dead", true);
  }
  std::vector<float>& raw = c.ship.rawResources;
  raw[DadosCientificos] *= 0.5f;
  for (std::size_t i = 0; i + 1 < raw.size(); ++i) raw[i] = 0.0f;
  for (std::size_t i = 0; i < objetos.size(); ++i) setShown(world(), objetos, i, false);
  c.player.health = 0.0f;
  moveSpeed = 0.0f;
  c.spawner.maximo = 0;
  c.ship.resourcesQuant[Populacao] -= 1.0f;
  self().tag = "Dead";
  if (GameManager::gm) GameManager::gm->Save();
  invoke("CallPlayer", kSceneDelay);
}

void Player::CallPlayer() { world().requestSceneLoad("GenerationShip"); }

void Player::ReturnToGenerationShip() {
  setShown(world(), objetos, 0, false);
  setShown(world(), objetos, 1, true);
  colony().player.health = kReturnHealth;
  self().tag = "Untagged";
  invoke("Returning", kSceneDelay);
}

// The save comes before the scene change so the gathered materials are kept.
void Player::Returning() {
  if (GameManager::gm) GameManager::gm->Save();
  setShown(world(), objetos, 2, true);
  world().requestSceneLoad("GenerationShip");
}

// ---- Damage ----

void Player::hit(float damage) {
  colony().player.health -= damage;
  if (AnimatorParams* anim = animation()) anim->setBool("Damaged", true);
  playItem(world(), sounds, kHitSound);
}

void Player::onCollisionBegin(GameObject& other) {
  if (!nameObj.empty() && other.tag == nameObj[0]) hit(0.5f);
}

void Player::onTriggerBegin(GameObject& other) {
  if (nameObj.size() > 1 && other.tag == nameObj[1]) hit(3.0f);
  if (nameObj.size() > 2 && other.tag == nameObj[2]) hit(4.0f);
}

void Player::onTriggerStay(GameObject& /*other*/) {
  if (AnimatorParams* anim = animation()) anim->setBool("Damaged", false);
}

AnimatorParams* Player::animation() const { return animatorOf(world(), animator); }

// ---- Arrows ----

void Player::pressHorizontal(int direction) {
  leftOrRight = direction;
  isPressedHorizontal = true;
  playItem(world(), sounds, kWalkSound);
}

void Player::pressVertical(int direction) {
  colony().player.upOrDown = direction;
  IspressedVertical = true;
  playItem(world(), sounds, kWalkSound);
}

// A release keeps the last direction; only the walking stops.
void Player::releaseArrow(bool& pressed) {
  pressed = false;
  walking = false;
  stopItem(world(), sounds, kWalkSound);
}

void Player::DireitaTrue() { pressHorizontal(1); }
void Player::EsquerdaTrue() { pressHorizontal(-1); }
void Player::CimaTrue() { pressVertical(1); }
void Player::BaixoTrue() { pressVertical(-1); }
void Player::DireitaFalse() { releaseArrow(isPressedHorizontal); }
void Player::EsquerdaFalse() { releaseArrow(isPressedHorizontal); }
void Player::CimaFalse() { releaseArrow(IspressedVertical); }
void Player::BaixoFalse() { releaseArrow(IspressedVertical); }

// ---- Collecting ----

// Adds a whole gain in [1, bound) to one hold slot, then plays its sound and shows its effect.
void Player::collect(int slot, int bound, int soundItem) {
  ColonyState& c = colony();
  c.ship.rawResources[static_cast<std::size_t>(slot)] += static_cast<float>(world().random().rangeInt(1, bound));
  if (slot == DadosCientificos)
    c.player.buttonClicked = true;
  else
    AtualizarCarga();
  playItem(world(), sounds, static_cast<std::size_t>(soundItem));
  if (static_cast<std::size_t>(slot) < particulas.size())
    spawnAround(world(), particulas[static_cast<std::size_t>(slot)], self().position(), spawnDistance, 0.0f);
}

void Player::ColetarCarbono() { collect(Carbono, colony().collect.valorColetavel, 4); }
void Player::ColetarAgua() { collect(Agua, colony().collect.valorColetavel, 3); }
void Player::ColetarHidrogenio() { collect(Hidrogenio, colony().collect.valorColetavel, 3); }
void Player::ColetarMetal() { collect(Metal, colony().collect.valorColetavel, 5); }
void Player::ColetarHelio3() { collect(Helio3, colony().collect.valorColetavel, 5); }
void Player::ColetarUranio() { collect(Uranio, colony().collect.valorColetavel, 5); }
void Player::ColetarDadosCientificos() { collect(DadosCientificos, colony().collect.dadoCValorColetavel, 2); }

}  // namespace gs
