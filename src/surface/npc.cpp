// npc.cpp: the creature's chase, facing, death and contact damage.
#include "surface/npc.h"

#include "platform/world.h"
#include "platform/wrapping_int.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "surface/creature_kinds.h"
#include "surface/scene_refs.h"

namespace gs {

namespace {
constexpr float kRemoveDelay = 40.0f;
constexpr float kTurnBand = 1.0f;
constexpr float kChaseAfterAHit = 15.0f;  // a collision hit widens the chase to this
}  // namespace

NPC::NPC() : Combatant({2, 1, 3}) {}

void NPC::describe(ClassBuilder<NPC>& c) {
  c.privateField("player", &NPC::player)
      .field("speed", &NPC::speed)
      .field("Verspeed", &NPC::Verspeed)
      .field("move", &NPC::move)
      .field("animator", &NPC::animator)
      .privateField("facingRight", &NPC::facingRight)
      .privateField("walk", &NPC::walk)
      .field("health", &NPC::health)
      .field("nameObj", &NPC::nameObj, 3)
      .field("firingSpt", &NPC::firingSpt)
      .field("dist", &NPC::dist)
      .field("maxDist", &NPC::maxDist)
      .field("soundsNPC", &NPC::soundsNPC)
      .field("walkSound", &NPC::walkSound)
      .field("nomeMorto", &NPC::nomeMorto);
  c.op("AllyMetodo", &NPC::AllyMetodo).op("DestruirObjeto", &NPC::DestruirObjeto);
}

void NPC::onCreate() { findTagged(world(), kPlayerTag, player); }

void NPC::onFrame() {
  if (AnimatorParams* anim = animation()) anim->setBool(kWalkParam, walk);
  walk = false;
  const GameObject* target = world().get(player);
  if (!target) return;
  chase(*target);
  face(*target);

  ColonyState& c = colony();
  const CreatureKind* kind = creatureKind(self().tag);
  if (kind && kind->toll == DeathToll::Kill && health <= 0) {
    c.player.health += 0.25f;
    // Both counts come from the save file and may stand at either end of the int range.
    c.spawner.maximo = wrappingSub(c.spawner.maximo, 1);
    c.npc.inimigosMortos = wrappingAdd(c.npc.inimigosMortos, 1);
    c.ship.resourcesQuant[Populacao] -= 1.0f;
    self().tag = kDeadTag;
  }
  if (health <= 0) dieEffects();
  // Of no kind (dead) or a kind that lives only in a conflict: gone once the colony is at peace.
  kind = creatureKind(self().tag);
  if (!(kind && kind->staysOutsideConflict) && !c.ship.populationIsInConflict) world().destroy(self().id());
}

// Moves within the band dist < d < maxDist, first across, then (measured again) up or down.
void NPC::chase(const GameObject& target) {
  GameObject& me = self();
  float d = distance2D(target.position(), me.position());
  if (dist < d && d < maxDist) {
    world().setActive(walkSound.id, true);
    me.setPosition(me.position() + Vec3{speed, 0, 0} * deltaTime() * move);
    walk = true;
  } else {
    world().setActive(walkSound.id, false);
  }
  d = distance2D(target.position(), me.position());
  if (dist < d && d < maxDist) {
    me.setPosition(me.position() + Vec3{0, Verspeed, 0} * deltaTime() * move);
    walk = true;
  }
}

// Turns toward the astronaut; 0 <= r <= 1 turns nobody.
void NPC::face(const GameObject& target) {
  const Vec3 o = self().position() - target.position();
  const float r = dot(o, target.right());
  const float u = dot(o, target.up());
  if ((r > kTurnBand && facingRight && health > 0) || (r < 0.0f && !facingRight && health > 0)) {
    turnRound();
    speed = -speed;
  }
  if (u > 0.0f && health > 0)
    Verspeed = -1.0f;
  else if (u < 0.0f && health > 0)
    Verspeed = 1.0f;
}

// Runs in every frame while dead. Only the first removal is scheduled: the
// ones after it would fall due later, once the creature is already gone, and
// thousands of them pile up over a fight.
void NPC::dieEffects() {
  world().setActive(walkSound.id, false);
  move = 0.0f;
  if (self().collider) self().collider->enabled = false;
  world().setActive(firingSpt.id, false);
  if (AnimatorParams* anim = animation()) {
    anim->setBool(kDamagedParam, false);
    anim->setInt(kDeadParam, health);
  }
  AllyMetodo();
  if (!removalScheduled) invoke("DestruirObjeto", kRemoveDelay);
  removalScheduled = true;
}

void NPC::AllyMetodo() {
  const CreatureKind* kind = creatureKind(self().tag);
  if (kind && kind->toll == DeathToll::Colonist && health <= 0) {
    colony().ship.resourcesQuant[Populacao] -= 1.0f;
    self().tag = nomeMorto;
  }
  if (self().tag == kDeadTag) self().rotateZ(speed * deltaTime());
}

void NPC::DestruirObjeto() { world().destroy(self().id()); }

void NPC::takeHit(int damage, bool byCollision) {
  health -= damage;
  showDamaged(true);
  world().playSound(soundsNPC);
  if (byCollision) maxDist = kChaseAfterAHit;
}

}  // namespace gs
