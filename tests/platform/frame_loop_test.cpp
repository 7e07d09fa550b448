// frame_loop_test.cpp: one-time steps at a scene load and the order of one frame.
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace gs::test {
namespace {

// Steps a fixture world through frames and reads the order of events from a probe log shared by
// its objects. logIndex gives the place of an entry, or -1 when it is absent, and logCount says
// how often it occurs. Tests compare these places after the load, after an activation or after one
// frame. The delayed-call tests schedule a ping, then either step until it is due or destroy its
// object first.
TEST_F(WorldTest, LoadRunsEveryCreationStepBeforeAnyStartStepAndNoFrameStep) {
  const long lastCreate = logIndex("create:Box");
  ASSERT_GE(lastCreate, 0);
  EXPECT_LT(logIndex("create:Root"), logIndex("start:Root"));
  EXPECT_LT(logIndex("create:Wall"), logIndex("start:Root"));
  EXPECT_EQ(logIndex("frame:Root"), -1);
  // Inactive objects and templates are not created.
  EXPECT_EQ(logIndex("create:Hidden"), -1);
  EXPECT_EQ(logIndex("create:EnemyInside"), -1);
  EXPECT_EQ(logIndex("create:Prefab"), -1);
}

TEST_F(WorldTest, FrameRunsFrameStepsThenContactsThenDelayedCalls) {
  probe("Root").Schedule();
  // A full second in one step makes the ping due in the same frame as the contact, so all three
  // kinds of entry can be compared.
  world->step(1.0f);
  const long frame = logIndex("frame:Visitor");
  const long contact = logIndex("triggerBegin<Visitor:Trigger");
  const long ping = logIndex("ping:Root");
  // A missing entry has index -1 and would pass the less-than checks, so presence is asserted
  // first.
  ASSERT_GE(frame, 0);
  ASSERT_GE(contact, 0);
  ASSERT_GE(ping, 0);
  EXPECT_LT(frame, contact);
  EXPECT_LT(contact, ping);
}

TEST_F(WorldTest, ActivatingAnObjectRunsItsCreationAndStartStepsBeforeItsFirstFrame) {
  world->step(kDt);
  probeLog().clear();
  object("Hidden").setActive(true);
  // Index 0 in the cleared log means that creation ran inside setActive, before any step.
  EXPECT_EQ(logIndex("create:Hidden"), 0);
  world->step(kDt);
  EXPECT_LT(logIndex("start:Hidden"), logIndex("frame:Hidden"));
  object("Hidden").setActive(false);
  object("Hidden").setActive(true);
  EXPECT_EQ(logCount("create:Hidden"), 1);
}

// The frame steps of the active objects in scene order, from the log.
std::vector<std::string> framesLogged() {
  std::vector<std::string> out;
  for (const std::string& entry : probeLog())
    if (entry.rfind("frame:", 0) == 0) out.push_back(entry.substr(6));
  return out;
}

TEST_F(WorldTest, FrameStepsRunInSceneOrderWhateverStartedFirst) {
  world->step(kDt);
  const std::vector<std::string> order{"Root", "Child", "EnemyA", "Spawner", "Trigger", "Visitor",
                                       "Switched Off", "Box", "Wall"};
  EXPECT_EQ(framesLogged(), order);
  // Switched on later, an object earlier in the scene takes its place in the order.
  object("Hidden").setActive(true);
  object("Parent Off").setActive(true);
  probeLog().clear();
  world->step(kDt);
  std::vector<std::string> withThem = order;
  withThem.insert(withThem.begin() + 2, "Hidden");
  withThem.insert(withThem.begin() + 4, "EnemyInside");
  EXPECT_EQ(framesLogged(), withThem);
  // A copy comes last, its parts in their order.
  probe("Spawner").Spawn();
  probeLog().clear();
  world->step(kDt);
  withThem.insert(withThem.end(), {"Prefab", "PrefabPart"});
  EXPECT_EQ(framesLogged(), withThem);
}

TEST_F(WorldTest, AnObjectSwitchedDuringTheFrameStepsIsJudgedWhereItStoodWhenTheyBegan) {
  world->step(kDt);
  // Switched off by an object before it, an object misses this frame's step.
  probe("Root").toggles = {object("EnemyA").id()};
  world->step(kDt);
  EXPECT_FALSE(object("EnemyA").activeSelf());
  EXPECT_EQ(probe("EnemyA").frames, 1);
  // Switched on again during the frame steps, it waits for the next frame.
  world->step(kDt);
  EXPECT_TRUE(object("EnemyA").activeSelf());
  EXPECT_EQ(probe("EnemyA").frames, 1);
  probe("Root").toggles = {};
  world->step(kDt);
  EXPECT_EQ(probe("EnemyA").frames, 2);
}

TEST_F(WorldTest, InactiveParentStopsTheFrameStepsOfItsChildren) {
  object("Root").setActive(false);
  world->step(kDt);
  EXPECT_EQ(probe("Child").frames, 0);
  // EnemyA's one frame proves that the step ran, so Child's zero comes from its parent.
  EXPECT_EQ(probe("EnemyA").frames, 1);
}

TEST_F(WorldTest, DelayedCallRunsOnTheFrameItFallsDue) {
  probe("Root").Schedule();  // one second at a quarter second a frame
  // Three quarters make 0.75 s, short of the second; the fourth step reaches exactly 1.0.
  for (int i = 0; i < 3; ++i) world->step(kDt);
  EXPECT_EQ(logCount("ping:Root"), 0);
  world->step(kDt);
  EXPECT_EQ(logCount("ping:Root"), 1);
  EXPECT_EQ(world->pendingInvokes(), 0u);
}

TEST_F(WorldTest, DelayedCallIsDroppedWithItsObject) {
  std::vector<std::string> observed;
  world->observeDelayedCalls([&](std::string_view op) { observed.emplace_back(op); });
  probe("Root").Schedule();
  probe("Child").Schedule();
  world->destroy(object("Root").id());  // the child goes with it
  world->step(kDt);
  EXPECT_EQ(world->pendingInvokes(), 0u);
  for (int i = 0; i < 8; ++i) world->step(kDt);
  EXPECT_EQ(logCount("ping:Root"), 0);
  EXPECT_EQ(logCount("ping:Child"), 0);
  EXPECT_TRUE(observed.empty()) << "a dropped call is not reported";
}

TEST_F(WorldTest, AnObserverHearsEachDelayedCallRightBeforeItRuns) {
  std::vector<std::string> observed;
  world->observeDelayedCalls([&](std::string_view op) {
    observed.emplace_back(op);
    // The count is taken inside the observer, so "0" shows that the ping had not yet run.
    observed.push_back(std::to_string(logCount("ping:Root")));
  });
  probe("Root").Schedule();
  for (int i = 0; i < 4; ++i) world->step(kDt);
  EXPECT_EQ(observed, (std::vector<std::string>{"Ping", "0"}));
  EXPECT_EQ(logCount("ping:Root"), 1);
}

}  // namespace
}  // namespace gs::test
