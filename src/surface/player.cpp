// player.cpp: the astronaut's walking, status display, damage, death, return and collecting.
#include "surface/player.h"

#include "platform/number_text.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/shared_names.h"
#include "surface/scene_refs.h"

namespace gs {

namespace {
// The arrow handlers record a direction and a pressed flag; onFrame turns them into movement, then
// sets the facing, writes the labels, repairs the stock, checks for death and caps the health.
// Health and stock live in the shared colony state, so a hit or a gain lands there at once and
// onFrame draws the consequences. Death and return each change the tag away from "Player", which
// ends the death check and tells ExpeditionReport which card to fill, and request the ship scene
// two seconds later.
constexpr float kNearEnemy = 15.0f;
// onFrame cuts this down to maxHealth when that is lower, so the return then amounts to a full
// refill.
constexpr float kReturnHealth = 1000.0f;
constexpr float kSceneDelay = 2.0f;
}  // namespace

Player::Player() : Combatant({0.5f, 3.0f, 4.0f}) {}

void Player::describe(ClassBuilder<Player>& c) {
  c.field("moveSpeed", &Player::moveSpeed)
      .field("animator", &Player::animator)
      .field("botoes", &Player::botoes, kPlayerButtonSlots)
      .field("walking", &Player::walking)
      .field("facingRight", &Player::facingRight)
      .field("isPressedHorizontal", &Player::isPressedHorizontal)
      .field("IspressedVertical", &Player::IspressedVertical)
      .field("leftOrRight", &Player::leftOrRight)
      .field("playerStatus", &Player::playerStatus, kPlayerStatusSlots)
      .field("objetos", &Player::objetos, kPlayerPartSlots)
      .field("nameObj", &Player::nameObj, 3)
      .field("ativado", &Player::ativado)
      .field("inimigos", &Player::inimigos)
      .field("sounds", &Player::sounds, kPlayerSoundSlots)
      .field("audioo", &Player::audioo)
      .field("particulas", &Player::particulas, kRawResourceSlots)
      .field("spawnDistance", &Player::spawnDistance);
  // die and ReturnToGenerationShip pass "CallPlayer" and "Returning" to invoke as strings, so a
  // name changed here must change there too.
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
  // The list must be fresh before DesativarBotao walks it. The button is shown first because
  // DesativarBotao can only hide it, so it comes back once no enemy is near.
  w.findAllWithTag(kEnemyTag, inimigos);
  setShown(w, botoes, kReturnButton, true);
  DesativarBotao();

  if (isPressedHorizontal) {
    walking = true;
    // moveSpeed enters twice, so the pace is its square: 3 gives 9 units per second. die sets it
    // to 0, which keeps a held arrow from moving the body.
    self().setPosition(self().position() + Vec3{moveSpeed, 0, 0} * deltaTime() * moveSpeed *
                                               static_cast<float>(leftOrRight));
  }
  if (IspressedVertical) {
    walking = true;
    self().setPosition(self().position() + Vec3{0, moveSpeed, 0} * deltaTime() * moveSpeed *
                                               static_cast<float>(c.player.upOrDown));
  }
  AnimatorParams* anim = animation();
  if (anim) anim->setBool(kWalkingParam, walking);

  // Tested in each frame, not in onCreate, because the body's creation step can set the flag after
  // onCreate has cleared it.
  if (c.player.eVA) {
    if (anim) anim->setBool(kEvaParam, true);
    if (kWalkSound < sounds.size())
      if (SoundSource* s = w.sound(sounds[kWalkSound])) {
        s->clip = audioo;
        s->volume = 0.15f;
        s->pitch = 0.9f;
      }
  }

  const float health = c.player.health;
  // leftOrRight keeps its last value after a release, so the facing test is what stops the body
  // from flipping in each frame.
  if (leftOrRight > 0 && !facingRight && health > 0)
    Flip();
  else if (leftOrRight < 0 && facingRight && health > 0)
    Flip();

  // The labels show the stock as it was before this frame's repair and death; the next frame
  // catches up.
  writeStatus();
  ZerarNegativos();
  checkDeath();
  // The whole part is compared: with a maximum of 100, a health of 100.9 stays and 101.2 becomes
  // 100.
  if (c.player.maxHealth < static_cast<float>(truncateToInt(c.player.health))) c.player.health = c.player.maxHealth;

  const bool fighting = c.ship.populationIsInConflict || ativado;
  setShown(w, botoes, kFireButton, fighting);
  setShown(w, botoes, kWeaponAim, fighting);
}

void Player::DesativarBotao() {
  World& w = world();
  for (ObjectRef enemy : inimigos) {
    const GameObject* e = w.get(enemy);
    if (e && colony().ship.populationIsInConflict && distance2D(e->position(), self().position()) < kNearEnemy)
      setShown(w, botoes, kReturnButton, false);
  }
}

void Player::Flip() { turnRound(); }

// Status labels 0..5 the materials, 6 science data, 7 cargo against capacity, 8 health.
void Player::writeStatus() {
  World& w = world();
  const ShipState& s = colony().ship;
  for (std::size_t k = Carbono; k <= Uranio && k < playerStatus.size(); ++k) {
    text_.clear();
    appendFloatText(text_, s.rawResources[k]);
    w.setText(playerStatus[k], text_);
  }
  // The last three labels are written only when the list is complete; a shorter one shows just the
  // materials.
  if (playerStatus.size() < kPlayerStatusSlots) return;
  text_.clear();
  appendTruncatedIntText(text_, s.rawResources[DadosCientificos]);
  w.setText(playerStatus[kScienceStatus], text_);
  text_.clear();
  appendTruncatedIntText(text_, s.resourcesQuant[Carga]);
  text_ += '/';
  appendIntText(text_, s.maxResourcesQuant[Carga]);
  w.setText(playerStatus[kCargoStatus], text_);
  text_.clear();
  appendTruncatedIntText(text_, colony().player.health);
  w.setText(playerStatus[kHealthStatus], text_);
}

// Dies once health falls below 1.0 while still tagged "Player".
void Player::checkDeath() {
  // The tag makes death happen once: die changes it, and so does a return, which is why hits
  // during the return delay cannot kill. Truncation makes 0.9 fatal and 1.0 not.
  if (truncateToInt(colony().player.health) <= 0 && self().tag == kPlayerTag) die();
}

void Player::die() {
  ColonyState& c = colony();
  if (AnimatorParams* anim = animation()) {
    anim->setBool(kDamagedParam, false);
    anim->setBool(kDeadParam, true);
  }
  std::vector<float>& raw = c.ship.rawResources;
  // The copies must come before the cuts below, since the death card tells the amounts held before
  // the loss.
  loss.died = true;
  for (std::size_t i = 0; i < loss.materials.size(); ++i) loss.materials[i] = raw[i];
  loss.science = raw[DadosCientificos];
  loss.population = c.ship.resourcesQuant[Populacao];
  raw[DadosCientificos] *= 0.5f;
  // Stops one slot short so the halved science data survives, which holds only while that is the
  // last slot.
  for (std::size_t i = 0; i + 1 < raw.size(); ++i) raw[i] = 0.0f;
  for (std::size_t i = 0; i < objetos.size(); ++i) setShown(world(), objetos, i, false);
  c.player.health = 0.0f;
  moveSpeed = 0.0f;
  c.spawner.maximo = 0;
  c.ship.resourcesQuant[Populacao] -= 1.0f;
  self().tag = kDeadTag;
  // Saved after the losses and before the delay, so the reduced stock does not depend on the
  // delayed call; CallPlayer only requests the scene.
  if (GameManager::gm) GameManager::gm->Save();
  invoke("CallPlayer", kSceneDelay);
}

void Player::CallPlayer() { world().requestSceneLoad(kShipScene); }

void Player::ReturnToGenerationShip() {
  setShown(world(), objetos, kAstronautBody, false);
  setShown(world(), objetos, kLander, true);
  colony().player.health = kReturnHealth;
  // Creature weapons that look for "Player" no longer find the astronaut under this tag.
  self().tag = kUntaggedTag;
  invoke("Returning", kSceneDelay);
}

// The save comes before the scene change so the gathered materials are kept.
void Player::Returning() {
  if (GameManager::gm) GameManager::gm->Save();
  setShown(world(), objetos, kReturnView, true);
  world().requestSceneLoad(kShipScene);
}

// ---- Damage ----

void Player::takeHit(float damage, bool /*byCollision*/) {
  // Only lowers the health; death waits for checkDeath in onFrame, so several hits before it add
  // up.
  colony().player.health -= damage;
  showDamaged(true);
  playItem(world(), sounds, kHitSound);
}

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
  // If the other axis is still held, the next onFrame sets this back to true.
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
void Player::collect(int slot, int bound, PlayerSound sound) {
  ColonyState& c = colony();
  // A bound of 4 adds 1, 2 or 3.
  c.ship.rawResources[static_cast<std::size_t>(slot)] += static_cast<float>(world().random().rangeInt(1, bound));
  if (slot == DadosCientificos)
    c.player.buttonClicked = true;
  else
    AtualizarCarga();
  playItem(world(), sounds, sound);
  if (static_cast<std::size_t>(slot) < particulas.size())
    spawnAround(world(), particulas[static_cast<std::size_t>(slot)], self().position(), spawnDistance, 0.0f);
}

// The six materials share one bound and science data has its own, both read at the press, so a
// changed bound counts from the next press.
void Player::ColetarCarbono() { collect(Carbono, colony().collect.valorColetavel, kCarbonSound); }
void Player::ColetarAgua() { collect(Agua, colony().collect.valorColetavel, kLiquidSound); }
void Player::ColetarHidrogenio() { collect(Hidrogenio, colony().collect.valorColetavel, kLiquidSound); }
void Player::ColetarMetal() { collect(Metal, colony().collect.valorColetavel, kOreSound); }
void Player::ColetarHelio3() { collect(Helio3, colony().collect.valorColetavel, kOreSound); }
void Player::ColetarUranio() { collect(Uranio, colony().collect.valorColetavel, kOreSound); }
void Player::ColetarDadosCientificos() { collect(DadosCientificos, colony().collect.dadoCValorColetavel, kDataSound); }

}  // namespace gs
