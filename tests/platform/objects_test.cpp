// objects_test.cpp: end-of-frame destruction, tag finders and template copies.
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace gs::test {
namespace {

TEST_F(WorldTest, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
  const ObjectId root = object("Root").id();
  const ObjectId child = object("Child").id();
  world->destroy(root);
  world->destroy(root);  // a second destroy changes nothing
  EXPECT_NE(world->get(root), nullptr);
  EXPECT_NE(world->findByName("Child"), nullptr);
  world->step(kDt);
  EXPECT_EQ(logCount("frame:Root"), 1);  // it still ran its last frame
  EXPECT_EQ(world->get(root), nullptr);
  EXPECT_EQ(world->get(child), nullptr);
  world->destroy(root);  // destroying a destroyed object does nothing
  world->step(kDt);
  EXPECT_EQ(logCount("frame:Root"), 1);
}

TEST_F(WorldTest, StaleIdsNeverReachAnObjectCreatedLater) {
  const ObjectId root = object("Root").id();
  world->destroy(root);
  world->step(kDt);
  probe("Spawner").Spawn();
  EXPECT_EQ(world->get(root), nullptr);
}

TEST_F(WorldTest, TagFindersSeeOnlyObjectsActiveInTheHierarchy) {
  std::vector<ObjectRef> found;
  world->findAllWithTag("Enemy", found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(world->get(found[0])->name, "EnemyA");
  EXPECT_EQ(world->findWithTag("Enemy")->name, "EnemyA");

  object("Parent Off").setActive(true);
  object("EnemyA").setActive(false);
  world->findAllWithTag("Enemy", found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(world->get(found[0])->name, "EnemyInside");
  EXPECT_EQ(world->findWithTag("alien"), nullptr);
}

TEST_F(WorldTest, TemplateCopyHasItsOwnBehavioursWithTheTemplatesValues) {
  probe("Spawner").Spawn();
  std::vector<ObjectId> copies;
  for (ObjectId id : world->objects())
    if (world->get(id)->name == "Prefab" && !world->get(id)->isTemplate()) copies.push_back(id);
  ASSERT_EQ(copies.size(), 1u);
  GameObject& copy = *world->get(copies[0]);
  EXPECT_FLOAT_EQ(copy.position().x, 5.0f);
  EXPECT_FLOAT_EQ(copy.position().y, 6.0f);
  EXPECT_FLOAT_EQ(copy.rotation(), 90.0f);
  Probe& p = *copy.behaviour<Probe>();
  EXPECT_EQ(p.count, 7);
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_NE(&p, &probe("Prefab"));
  // A reference inside the template points at the copy's own part.
  GameObject* part = world->get(p.target);
  ASSERT_NE(part, nullptr);
  EXPECT_FALSE(part->isTemplate());
  EXPECT_EQ(part->parent(), &copy);
  // Creation at once; start before its first frame.
  EXPECT_GE(logIndex("create:Prefab"), 0);
  EXPECT_EQ(logIndex("start:Prefab"), -1);
  world->step(kDt);
  EXPECT_LT(logIndex("start:Prefab"), logIndex("frame:Prefab"));
  EXPECT_EQ(probe("Prefab").count, 7);  // the template itself is untouched
}

}  // namespace
}  // namespace gs::test
