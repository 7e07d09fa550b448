// soak_play.cpp: the leans of each goal, by the operation a button calls.
#include "runner/soak_play.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/behaviour.h"
#include "platform/reflection.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/shared_names.h"

namespace gs {

namespace {

constexpr float kFavour = 40.0f;      // the lean on a press the goal wants
constexpr float kStepSpeed = 3.0f;    // about how far the astronaut walks in a second
constexpr float kShotReach = 14.0f;   // a shot flies 15 units
constexpr float kNearest = 8.0f;      // a hostile's shots reach 6: keep farther than this
constexpr float kFarthest = 12.0f;    // farther than this, walk up to the hostile
constexpr float kNestSpawns = 15.5f;  // a nest spawns while the astronaut is 15 or more away
constexpr float kLowHealth = 4.5f;    // time to go back to the ship
constexpr float kCrew = 45.0f;        // colonists a riot should keep before the next landing

// The direction each arrow walks.
struct Arrow {
  std::string_view operation;
  Vec3 direction;
};
constexpr std::array<Arrow, 4> kArrows = {{{"DireitaTrue", {1, 0, 0}},
                                           {"EsquerdaTrue", {-1, 0, 0}},
                                           {"CimaTrue", {0, 1, 0}},
                                           {"BaixoTrue", {0, -1, 0}}}};

// The ship's buttons that change a stock.
constexpr std::array<std::string_view, 8> kStockButtons = {"ObterEnergia",     "ObterConsumivel", "UsarConsumivel",
                                                           "ObterCarbono",     "ObterAgua",       "ObterHidrogenio",
                                                           "DescartarRecursos", "PararAutomatizacao"};
constexpr std::array<std::string_view, 3> kCargoButtons = {"ObterCarbono", "ObterAgua", "ObterHidrogenio"};

template <std::size_t N>
bool among(std::string_view op, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), op) != list.end();
}

// The operation a button calls when tapped (its click, or else its press) and its argument (-1: none).
std::string_view operationOf(const GameObject& button) {
  return button.button->click.empty() ? std::string_view(button.button->press) : std::string_view(button.button->click);
}
int argumentOf(const GameObject& button) { return button.button->hasArg ? button.button->arg : -1; }

// The nearest object with a Spawner, or null.
const GameObject* nearestNest(const World& world, Vec3 from) {
  const GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o || o->isTemplate() || !o->activeInHierarchy()) continue;
    for (const auto& b : o->behaviours())
      if (b->classInfo().name == "Spawner") {
        const float d = distance2D(o->position(), from);
        if (!best || d < bestDistance) best = o, bestDistance = d;
      }
  }
  return best;
}

// The way from `from` to a point `distance` short of `to` (away from it when nearer).
Vec3 toWithin(Vec3 from, Vec3 to, float distance) {
  const Vec3 d{to.x - from.x, to.y - from.y, 0};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length < 1e-3f) return {};
  return d * ((length - distance) / length);
}

}  // namespace

void SoakPlay::begin(SoakGoal goal, int star) {
  goal_ = goal;
  star_ = star;
  reached_ = false;
  starChosen_ = bodyChosen_ = false;
}

void SoakPlay::sceneChanged() { starChosen_ = bodyChosen_ = false; }

void SoakPlay::heard(std::string_view operation) {
  if (operation == "Body") bodyChosen_ = false;
  if ((goal_ == SoakGoal::Journey && operation == "Star") || (goal_ == SoakGoal::Riot && operation == "ResetarCena") ||
      (goal_ == SoakGoal::Neglect && operation == "TodosMorrem"))
    reached_ = true;
}

void SoakPlay::pressed(const GameObject& button) {
  const std::string_view op = operationOf(button);
  if (op == "SelecionarEstrela") starChosen_ = argumentOf(button) == star_;
  if (op == "SelecionarCorpoCeleste") bodyChosen_ = true;
}

void SoakPlay::look(const World& world) {
  galaxyOpen_ = systemMapOpen_ = false;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o || !o->button || o->isTemplate() || !o->activeInHierarchy()) continue;
    if (o->button->click == "SelecionarEstrela") galaxyOpen_ = true;
    if (o->button->click == "SelecionarCorpoCeleste") systemMapOpen_ = true;
  }
  const GameObject* astronaut = world.findWithTag(kPlayerTag);
  onSurface_ = astronaut != nullptr;
  walk_ = {};
  enemyInRange_ = false;
  if (!astronaut) return;
  const Vec3 at = astronaut->position();
  // The first hostile of the scene is the one the weapon turns to.
  const GameObject* enemy = world.findWithTag(kEnemyTag);
  const GameObject* nest = nearestNest(world, at);
  hostilesHere_ = enemy || nest;
  // By the scene shown: a leg that lands at once opens another system than the ship is in.
  hostileBodies_[{world.currentScene(), colony().ship.bodySelection}] = hostilesHere_;
  if (enemy) {
    const float d = distance2D(enemy->position(), at);
    enemyInRange_ = d < kShotReach;
    if (d > kFarthest || d < kNearest) walk_ = toWithin(at, enemy->position(), (kNearest + kFarthest) / 2);
  } else if (nest) {
    const float d = distance2D(nest->position(), at);
    if (d > kNestSpawns + 1.0f || d < kNestSpawns - 0.5f) walk_ = toWithin(at, nest->position(), kNestSpawns);
  }
}

SoakLean SoakPlay::lean(const GameObject& button) const {
  if (goal_ == SoakGoal::Wander || reached_) return {};
  const std::string_view op = operationOf(button);
  if (onSurface_) return onSurface(op);
  return {onShip(op, argumentOf(button)), 3.0f};
}

// ---------------------------------------------------------------------------
// On a surface: fight while a riot asks for it, otherwise go back to the ship
// ---------------------------------------------------------------------------

SoakLean SoakPlay::onSurface(std::string_view op) const {
  const ColonyState& c = colony();
  const bool fighting = goal_ == SoakGoal::Riot && c.ship.populationIsInConflict && hostilesHere_ &&
                        c.npc.inimigosMortos < kKillsThatClearUnrest && c.player.health >= kLowHealth;
  if (op == "ReturnToGenerationShip") return {fighting ? 0.0f : kFavour, 3.0f};
  // A hostile in reach is shot at, also on the way out: it hides the return button.
  if (op == "Shooting") return {enemyInRange_ ? kFavour : 0.3f, 3.0f};
  for (const Arrow& a : kArrows) {
    if (op != a.operation) continue;
    const float along = dot(walk_, a.direction);
    if (along < 0.4f) return {0.2f, 0.3f};
    return {kFavour, std::clamp(along / kStepSpeed, 0.1f, 3.0f)};
  }
  return {};
}

// ---------------------------------------------------------------------------
// On the ship
// ---------------------------------------------------------------------------

float SoakPlay::onShip(std::string_view op, int arg) const {
  switch (goal_) {
    case SoakGoal::Journey:
      if (op == "GalaxyMap") return galaxyOpen_ ? 0.0f : kFavour;
      if (op == "SelecionarEstrela") return arg == star_ ? kFavour : 0.1f;
      if (op == "GoToStarSystem") return starChosen_ ? kFavour : 0.0f;
      if (op == "GoToPlanet") return 0.1f;
      return 1.0f;
    case SoakGoal::Riot:
      return riot(op, arg);
    case SoakGoal::Neglect:
      return neglect(op);
    case SoakGoal::Wander:
      break;
  }
  return 1.0f;
}

// Short stocks until the colony rises; landings while it riots; then the stocks put in order.
float SoakPlay::riot(std::string_view op, int arg) const {
  const ShipState& s = colony().ship;
  if (op == "GoToStarSystem") return 0.0f;
  const std::vector<float>& q = s.resourcesQuant;
  if (!s.populationIsInConflict) {
    // A well-fed colony first, for the colonists a riot costs; then energy spent below a
    // quarter, which starves the consumables too. The empty hold is short already.
    if (op == "UsarConsumivel") return q[Populacao] < 90.0f && q[Consumivel] >= 30.0f ? kFavour : 0.0f;
    if (op == "ObterConsumivel") return q[Populacao] >= 90.0f && q[Energia] >= 20.0f ? kFavour : 0.0f;
    if (among(op, kStockButtons) || op == "GoToPlanet") return 0.0f;
    return 1.0f;
  }
  if (colony().npc.inimigosMortos < kKillsThatClearUnrest) {
    // Every kill and every death costs a colonist: the colony is fed before the next landing.
    const bool fed = q[Populacao] >= kCrew;
    if (among(op, kStockButtons)) return fed ? 0.0f : remedy(op, true);
    return fed ? landing(op, arg) : (op == "GoToPlanet" ? 0.0f : 1.0f);
  }
  if (among(op, kStockButtons)) return remedy(op, false);
  if (op == "GoToPlanet") return 0.0f;
  return 1.0f;
}

// The system map, a body where hostiles come (or one not tried yet) and the landing.
float SoakPlay::landing(std::string_view op, int arg) const {
  if (op == "SystemMap") return systemMapOpen_ ? 0.0f : kFavour;
  if (op == "GoToPlanet") return bodyChosen_ ? kFavour : 0.0f;
  if (op == "SelecionarCorpoCeleste") {
    const auto known = hostileBodies_.find({colony().ship.nomeDoSistema, arg});
    if (known == hostileBodies_.end()) return kFavour / 2;
    return known->second ? kFavour : 0.5f;
  }
  return 1.0f;
}

// Energy spent into the hold, so that the colony starves without rising (its hold is in order).
float SoakPlay::neglect(std::string_view op) const {
  const std::vector<float>& q = colony().ship.resourcesQuant;
  const bool holdShort = q[Carga] < 30.0f;
  if (among(op, kCargoButtons))
    return holdShort || (q[Energia] >= 10.0f && q[Carga] <= 85.0f) ? kFavour : 0.0f;
  if (op == "ObterEnergia") return holdShort && q[Energia] < 5.0f ? kFavour : 0.0f;
  if (among(op, kStockButtons) || op == "GoToPlanet" || op == "GoToStarSystem") return 0.0f;
  return 1.0f;
}

// The stock buttons that bring the colony back toward a green check on every
// stock (or, with `populationOnly`, keep its colonists), and nothing else.
float SoakPlay::remedy(std::string_view op, bool populationOnly) const {
  const std::vector<float>& q = colony().ship.resourcesQuant;
  const std::vector<int>& cap = colony().ship.maxResourcesQuant;
  auto low = [&](int k) { return q[k] < static_cast<float>(cap[k] / 4 + 5); };
  auto high = [&](int k) { return q[k] > static_cast<float>(cap[k] - 5); };
  const bool peopleLow = populationOnly ? q[Populacao] < kCrew : low(Populacao);
  const bool cargoShort = !populationOnly && low(Carga);
  const bool consumablesShort = (!populationOnly && low(Consumivel)) || (peopleLow && q[Consumivel] < 5.0f);
  // A full energy store keeps the status it had, so some of it is spent.
  const bool energyFull = q[Energia] >= static_cast<float>(cap[Energia]) - 1.0f;
  const bool energyShort = (!populationOnly && low(Energia)) || (cargoShort && q[Energia] < 6.0f) ||
                           (consumablesShort && q[Energia] < 11.0f);
  if (op == "ObterEnergia") return energyShort && !energyFull ? kFavour : 0.0f;
  if (among(op, kCargoButtons))
    return (cargoShort && q[Energia] >= 6.0f) || (!populationOnly && energyFull && !high(Carga)) ? kFavour : 0.0f;
  if (op == "ObterConsumivel") return consumablesShort && q[Energia] >= 11.0f ? kFavour : 0.0f;
  if (op == "UsarConsumivel")
    return (peopleLow && q[Consumivel] >= 5.0f) || (!populationOnly && high(Consumivel) && !high(Populacao))
               ? kFavour
               : 0.0f;
  if (op == "DescartarRecursos") return !populationOnly && high(Carga) ? kFavour : 0.0f;
  return 0.0f;
}

}  // namespace gs
