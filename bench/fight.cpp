// fight.cpp: setting up and keeping the surface fight of the benchmarks.
#include "fight.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "bench_world.h"
#include "ship/star_systems.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "surface/creature_kinds.h"

namespace gs::bench {
namespace {

// The busiest system, where the fight is measured; else the first system of the star table shipped.
constexpr std::string_view kBusiestSystem = "Mintaka";
constexpr int kCreatures = 21;
constexpr int kShots = 40;
constexpr std::array<std::string_view, 2> kShotTags{"PlayerShot", "EnemyShot"};

// Live scene objects whose tag passes `counts`.
template <class Counts>
int countTagged(const World& world, Counts counts) {
  int n = 0;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (o->isTemplate() || o->destroyPending() || !o->activeInHierarchy()) continue;
    n += counts(o->tag);
  }
  return n;
}

// Copies the named template near the astronaut, facing `rotation`.
void spawnNear(World& world, const GameObject& astronaut, const char* templateName, float radius, float rotation) {
  const GameObject* prefab = world.findByName(templateName);
  const Vec3 offset = world.random().onUnitSphere() * radius;
  world.instantiate(prefab->id(), astronaut.position() + Vec3{offset.x, offset.y, 0}, rotation);
}

}  // namespace

const char* fightScene() {
  if (sceneShipped(kBusiestSystem)) return kBusiestSystem.data();
  for (const StarSystem& star : starSystems())
    if (sceneShipped(star.name)) return star.name.data();
  return nullptr;
}

const char* fightUnavailable(const World& world) {
  for (const char* name : {"EnemyPrefab", "PlayerShot", "EnemyShot"})
    if (!world.findByName(name)) return "the system scene lacks a creature or shot template";
  return nullptr;
}

void prepareLanding() {
  resetColonyToNewGame();
  colony().player.health = colony().player.maxHealth;
}

void keepTheFight(World& world, const char* scene) {
  if (world.currentScene() != scene || world.sceneLoadPending()) world.loadSceneNow(scene);
  colony().ship.populationIsInConflict = true;  // enemies only live during a conflict
  colony().player.health = colony().player.maxHealth;  // as after a landing, and kept so
  const GameObject* astronaut = world.findWithTag(kPlayerTag);
  if (!astronaut) return;
  for (int n = creatureCount(world); n < kCreatures; ++n)
    spawnNear(world, *astronaut, "EnemyPrefab", world.random().rangeFloat(4.0f, 12.0f), 0.0f);
  for (int n = shotCount(world); n < kShots; ++n)
    spawnNear(world, *astronaut, n % 2 ? "PlayerShot" : "EnemyShot", world.random().rangeFloat(1.0f, 10.0f),
              world.random().rangeFloat(0.0f, 360.0f));
}

// Every kind of creature; dead ones count too: they stay in the scene for a while before they are removed.
int creatureCount(const World& world) {
  return countTagged(world, [](std::string_view tag) { return creatureKind(tag) != nullptr || tag == kDeadTag; });
}
int shotCount(const World& world) {
  return countTagged(world, [](std::string_view tag) {
    return std::find(kShotTags.begin(), kShotTags.end(), tag) != kShotTags.end();
  });
}

}  // namespace gs::bench
