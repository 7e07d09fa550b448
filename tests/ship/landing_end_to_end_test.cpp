// landing_end_to_end_test.cpp: from the ship's system map to the chosen body
// of the shipped Rigel scene.
#include "platform/localization_service.h"
#include "ship/select_body.h"
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipLanding = ShipSceneTest;

TEST_F(ShipLanding, TheChosenBodyOfRigelIsTheOneThatStays) {
  useShippedScenes();
  loadShip();
  colony().player.maxHealth = 13.1f;
  press("SystemMap");
  press("SelecionarCorpoCeleste", 2);
  press("GoToPlanet");
  run(1.95f);
  EXPECT_EQ(world_->currentScene(), "GenerationShip");
  run(0.1f);
  ASSERT_EQ(world_->currentScene(), "Rigel");
  ASSERT_TRUE(savedFile());
  EXPECT_EQ(savedFile()->nomeDoSistemaSave, "Rigel");
  EXPECT_GT(colony().player.health, 13.0f);  // refilled from the ship's 10.1 to the new ceiling
  step();
  const SelectBody* selector = world_->findBehaviour<SelectBody>();
  ASSERT_TRUE(selector);
  ASSERT_EQ(selector->bodies.size(), 3u);
  EXPECT_FALSE(world_->get(selector->bodies[0]));
  ASSERT_TRUE(world_->get(selector->bodies[1]));
  EXPECT_TRUE(world_->get(selector->bodies[1])->activeSelf());
  EXPECT_FALSE(world_->get(selector->bodies[2]));
  // The ship's localisation object came along, and is the only one.
  int services = 0;
  for (ObjectId id : world_->objects())
    if (const GameObject* o = world_->get(id); o && !o->destroyPending() && o->behaviour<LocalizationService>())
      ++services;
  EXPECT_EQ(services, 1);
}

}  // namespace
}  // namespace gs::test
