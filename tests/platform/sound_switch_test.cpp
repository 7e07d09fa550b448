// sound_switch_test.cpp: the sound button mutes and unmutes the session's
// sound and shows its state through its animation parameter.
#include "platform/sound_switch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/world.h"
#include "support/fresh_dir.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// The session's sound: only its mute switch matters here.
class Speaker : public AudioBackend {
 public:
  void play(const GameObject&) override {}
  void stop(const GameObject&) override {}
  void setMuted(bool m) override { muted_ = m; }
  bool muted() const override { return muted_; }

 private:
  bool muted_ = false;
};

std::unique_ptr<World> switchWorld(AudioBackend* audio) {
  const std::string dir = freshTestDirectory();
  std::ofstream(dir + "/Switch.json") << R"({ "objects": [
    { "name": "Sound", "button": { "click": "Toggle", "key": "M" },
      "behaviours": [ { "class": "SoundSwitch", "fields": { "sound": "Click" } } ],
      "children": [ { "name": "Click", "sound": { "clip": "click" } } ] } ] })";
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = dir;
  desc.dataDirectory = dir;
  auto world = std::make_unique<World>(desc);
  world->setAudio(audio);
  world->loadSceneNow("Switch");
  world->step(1 / 60.f);
  return world;
}

TEST(SoundSwitch, MutesTheSessionAndShowsIt) {
  Speaker speaker;
  auto world = switchWorld(&speaker);
  GameObject& button = *world->findByName("Sound");
  SoundSwitch& sw = *button.behaviour<SoundSwitch>();
  EXPECT_FALSE(button.animator.getBool(kMutedParam));
  sw.Toggle();
  EXPECT_TRUE(speaker.muted());
  EXPECT_TRUE(button.animator.getBool(kMutedParam));
  EXPECT_EQ(world->findByName("Click")->sound->plays, 0);  // silence has no click
  sw.Toggle();
  EXPECT_FALSE(speaker.muted());
  EXPECT_EQ(world->findByName("Click")->sound->plays, 1);
}

TEST(SoundSwitch, ANewSceneShowsTheSessionsSwitch) {
  Speaker speaker;
  speaker.setMuted(true);  // muted on the ship before the landing
  auto world = switchWorld(&speaker);
  EXPECT_TRUE(world->findByName("Sound")->animator.getBool(kMutedParam));
}

TEST(SoundSwitch, WithoutSoundItKeepsItsOwnState) {
  auto world = switchWorld(nullptr);
  GameObject& button = *world->findByName("Sound");
  button.behaviour<SoundSwitch>()->Toggle();
  EXPECT_TRUE(button.animator.getBool(kMutedParam));
}

}  // namespace
}  // namespace gs::test
