// scene_load_test.cpp: deferred scene loads and objects kept across them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/fresh_dir.h"
#include "support/world_fixture.h"

namespace gs::test {
namespace {

TEST_F(WorldTest, RequestedLoadWaitsForTheEndOfTheFrame) {
  probe("Root").LoadSecond();
  EXPECT_GE(logIndex("after-request:Root"), 0);  // the rest of the operation still runs
  EXPECT_EQ(world->currentScene(), "Main");
  EXPECT_TRUE(world->sceneLoadPending());
  world->step(kDt);
  EXPECT_GE(logIndex("frame:Root"), 0);  // this frame's work happened in the old scene
  EXPECT_EQ(world->currentScene(), "Second");
  EXPECT_EQ(world->findByName("Root"), nullptr);
  EXPECT_NE(world->findByName("Other"), nullptr);
}

TEST_F(WorldTest, KeptObjectSurvivesLoadsAndIsNotCreatedTwice) {
  world->keepAcrossLoads(object("EnemyA").id());
  GameObject* kept = &object("EnemyA");
  world->loadSceneNow("Second");
  EXPECT_EQ(world->findByName("EnemyA"), kept);
  EXPECT_EQ(logCount("create:EnemyA"), 1);
  world->loadSceneNow("Main");
  EXPECT_EQ(logCount("create:EnemyA"), 2);  // only the scene's own new one
  long copies = 0;
  for (ObjectId id : world->objects()) copies += world->get(id)->name == "EnemyA";
  EXPECT_EQ(copies, 2);  // the kept one and the scene's own
}

TEST(SceneLoad, ALoadOfASceneStillToComeWaitsForItsFileWhileTheSceneShownPlaysOn) {
  const std::string dir = freshTestDirectory();
  std::filesystem::copy_file(std::string(GS_TEST_DATA_DIR) + "/scenes/Main.json", dir + "/Main.json");
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = dir;
  desc.dataDirectory = dir;
  desc.scenesToCome = {"Second"};
  World world(desc);
  world.loadSceneNow("Main");
  probeLog().clear();
  world.requestSceneLoad("Second");
  world.requestSceneLoad("Third");  // no such scene, nor one to come: refused, the request stays
  for (int i = 0; i < 3; ++i) world.step(0.25f);
  EXPECT_EQ(world.currentScene(), "Main");
  EXPECT_TRUE(world.sceneLoadPending());
  EXPECT_TRUE(world.sceneComing("Second"));
  EXPECT_FALSE(world.sceneComing("Main"));
  EXPECT_EQ(std::count(probeLog().begin(), probeLog().end(), "frame:Root"), 3);
  // Its file comes: the load takes effect after that frame's work.
  std::filesystem::copy_file(std::string(GS_TEST_DATA_DIR) + "/scenes/Second.json", dir + "/Second.json");
  EXPECT_FALSE(world.sceneComing("Second"));
  world.step(0.25f);
  EXPECT_EQ(world.currentScene(), "Second");
  EXPECT_FALSE(world.sceneLoadPending());
  EXPECT_NE(world.findByName("Other"), nullptr);
}

TEST(SceneLoad, DamagedSceneFileIsReadWhenFirstLoadedAndNamedInTheError) {
  // Scenes are no longer all checked up front: the damaged one lets the game start...
  const std::string dir = freshTestDirectory();
  std::filesystem::copy_file(std::string(GS_TEST_DATA_DIR) + "/scenes/Main.json", dir + "/Main.json");
  std::ofstream(dir + "/Second.json") << R"({"objects": [{"name": "Other", "colour": 1}]})";
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = dir;
  desc.dataDirectory = dir;
  World world(desc);
  world.loadSceneNow("Main");
  world.step(0.25f);
  // ...and stops it with the file, object and field named when it is loaded.
  world.findByName("Root")->behaviour<Probe>()->LoadSecond();
  try {
    world.step(0.25f);
    FAIL() << "the damaged scene was loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("Second.json: object 'Other': field 'colour'"), std::string::npos) << e.what();
  }
}

TEST_F(WorldTest, UnknownSceneNameIsRefusedAndTheGameStays) {
  testing::internal::CaptureStderr();
  world->requestSceneLoad("../Nowhere");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(world->sceneLoadPending());
  EXPECT_NE(err.find("Nowhere"), std::string::npos);
  world->step(kDt);
  EXPECT_EQ(world->currentScene(), "Main");
}

}  // namespace
}  // namespace gs::test
