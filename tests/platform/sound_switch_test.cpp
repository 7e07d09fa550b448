// sound_switch_test.cpp: the sound button turns the session's sound setting
// off and on, keeps it for the next start and shows its state through its
// animation parameter, also when the setting changed elsewhere.
#include "platform/sound_switch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/world.h"
#include "support/fresh_dir.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// A world with the switch alone, its settings kept in `dir`.
std::unique_ptr<World> switchWorld(const std::string& dir) {
  std::ofstream(dir + "/Switch.json") << R"({ "objects": [
    { "name": "Sound", "button": { "click": "Toggle", "key": "M" },
      "behaviours": [ { "class": "SoundSwitch", "fields": { "sound": "Click" } } ],
      "children": [ { "name": "Click", "sound": { "clip": "click" } } ] } ] })";
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = dir;
  desc.dataDirectory = dir;
  auto world = std::make_unique<World>(desc);
  world->loadSceneNow("Switch");
  world->step(1 / 60.f);
  return world;
}

TEST(SoundSwitch, TurnsTheSoundOffAndOnAndShowsIt) {
  auto world = switchWorld(freshTestDirectory());
  GameObject& button = *world->findByName("Sound");
  SoundSwitch& sw = *button.behaviour<SoundSwitch>();
  EXPECT_FALSE(button.animator.getBool(kMutedParam));
  sw.Toggle();
  EXPECT_FALSE(world->session().settings().soundOn);
  EXPECT_TRUE(button.animator.getBool(kMutedParam));
  EXPECT_EQ(world->findByName("Click")->sound->plays, 0);  // silence has no click
  sw.Toggle();
  EXPECT_TRUE(world->session().settings().soundOn);
  EXPECT_EQ(world->findByName("Click")->sound->plays, 1);
}

TEST(SoundSwitch, TheNextStartShowsTheSoundAsItWasLeft) {
  const std::string dir = freshTestDirectory();
  switchWorld(dir)->findByName("Sound")->behaviour<SoundSwitch>()->Toggle();
  auto again = switchWorld(dir);
  EXPECT_FALSE(again->session().settings().soundOn);
  EXPECT_TRUE(again->findByName("Sound")->animator.getBool(kMutedParam));
}

TEST(SoundSwitch, FollowsAChangeMadeElsewhere) {
  auto world = switchWorld(freshTestDirectory());
  Settings s = world->session().settings();
  s.soundOn = false;  // the settings panel's row
  world->session().changeSettings(s);
  world->step(1 / 60.f);
  EXPECT_TRUE(world->findByName("Sound")->animator.getBool(kMutedParam));
}

}  // namespace
}  // namespace gs::test
