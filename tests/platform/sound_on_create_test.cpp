// sound_on_create_test.cpp: a template copy with SoundOnCreate is heard as it appears.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/world.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// Loads a scene holding one silent template and copies it twice, stepping the world after each
// copy. The sound is counted per copy, so a behaviour that fired for the first copy only would
// fail on the second.
TEST(SoundOnCreate, EveryCopyOfATemplatePlaysItsSoundOnce) {
  const std::string dir = ::testing::TempDir() + "/sound_on_create";
  std::filesystem::create_directories(dir);
  // The stream is a temporary that closes here, so the scene file is complete before the world
  // loads it.
  std::ofstream(dir + "/Boom.json") << R"({ "objects": [
    { "name": "Blast", "template": true, "sound": { "clip": "explosion" },
      "behaviours": [ { "class": "SoundOnCreate" } ] } ] })";
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = dir;
  desc.dataDirectory = dir;
  World world(desc);
  world.loadSceneNow("Boom");
  const GameObject* blast = world.findByName("Blast");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->sound->plays, 0);  // the template itself stays silent
  for (int copies = 1; copies <= 2; ++copies) {
    GameObject* copy = world.instantiate(blast->id(), {}, 0.0f);
    ASSERT_NE(copy, nullptr);
    world.step(1 / 60.f);
    EXPECT_EQ(copy->sound->plays, 1) << copies;
  }
}

}  // namespace
}  // namespace gs::test
