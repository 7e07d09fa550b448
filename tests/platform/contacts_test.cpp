// contacts_test.cpp: trigger and collision notifications between box colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "support/world_fixture.h"

namespace gs::test {
namespace {

// Three frames make one begin and two stays per side: the frame that opens a contact reports
// triggerBegin without a triggerStay beside it.
TEST_F(WorldTest, TriggerContactBeginsOnceThenLastsEveryFrame) {
  for (int i = 0; i < 3; ++i) world->step(kDt);
  EXPECT_EQ(logCount("triggerBegin<Visitor:Trigger"), 1);
  EXPECT_EQ(logCount("triggerBegin<Trigger:Visitor"), 1);
  EXPECT_EQ(logCount("triggerStay<Visitor:Trigger"), 2);
  EXPECT_EQ(logCount("triggerStay<Trigger:Visitor"), 2);
}

TEST_F(WorldTest, CollisionBeginsOnceAndTellsBothSidesTheOthersTag) {
  for (int i = 0; i < 3; ++i) world->step(kDt);
  EXPECT_EQ(logCount("collision<Wall/Ground:Box"), 1);
  EXPECT_EQ(logCount("collision<Box/Untagged:Wall"), 1);
}

TEST_F(WorldTest, ContactsArriveInTheSceneOrderOfTheirObjects) {
  world->step(kDt);
  std::vector<std::string> contacts;
  for (const std::string& entry : probeLog())
    if (entry.find('<') != std::string::npos) contacts.push_back(entry);
  // The name after the colon is the object being told, the one before it what it touches. Read by
  // receiver, the order is Trigger, Visitor, Box, Wall.
  EXPECT_EQ(contacts, (std::vector<std::string>{"triggerBegin<Visitor:Trigger", "triggerBegin<Trigger:Visitor",
                                                "collision<Wall/Ground:Box", "collision<Box/Untagged:Wall"}));
}

TEST_F(WorldTest, ABoxAtNoNumberTouchesNothing) {
  // Ordered comparisons with NaN are false, so an overlap test written as "not apart on either
  // axis" would find this box touching everything.
  object("Visitor").localPosition.x = std::nanf("");
  world->step(kDt);
  for (const std::string& entry : probeLog())
    if (entry.find('<') != std::string::npos) {
      EXPECT_EQ(entry.find("Visitor"), std::string::npos) << entry;
    }
  // The pair beside it still collides, so one bad position does not stop the contacts of the
  // others.
  EXPECT_EQ(logCount("collision<Wall/Ground:Box"), 1);
}

TEST_F(WorldTest, SwitchedOffColliderGetsNoContacts) {
  for (int i = 0; i < 2; ++i) world->step(kDt);
  for (const std::string& entry : probeLog())
    if (entry.find('<') != std::string::npos) {
      EXPECT_EQ(entry.find("Switched Off"), std::string::npos) << entry;
    }
  object("Visitor").collider->enabled = false;
  // The contact has lasted two frames by now. With the log emptied, a triggerStay found below
  // could come only from the step taken with the collider off.
  probeLog().clear();
  world->step(kDt);
  EXPECT_EQ(logCount("triggerStay<Visitor:Trigger"), 0);
  // Switched on again, the contact begins anew.
  object("Visitor").collider->enabled = true;
  world->step(kDt);
  EXPECT_EQ(logCount("triggerBegin<Visitor:Trigger"), 1);
}

}  // namespace
}  // namespace gs::test
