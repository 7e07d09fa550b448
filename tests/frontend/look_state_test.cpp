// look_state_test.cpp: animation parameters drive the looks' reactions.
#include "frontend/look_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frontend/recorder.h"

namespace gs::test {
namespace {

// Sets the parameter name alone. The other fields keep their defaults, so a test shows just the
// effects it adds itself.
LookReaction reaction(const char* param) {
  LookReaction r;
  r.param = param;
  return r;
}

TEST(LookState, ReactionsHoldWhileTheirParameterIsAbove) {
  auto world = frontendWorld("Buttons");
  GameObject& astronaut = world->createObject("Astronaut");
  Look look;
  look.color = {1, 1, 1, 1};
  LookReaction damaged = reaction("Damaged");
  damaged.tinted = true;
  damaged.tint = {1, 0, 0, 1};
  LookReaction dead = reaction("Dead");
  dead.rotate = 90;
  dead.offset = {0, -0.5f, 0};
  LookReaction eva = reaction("isEVA");
  // ShowWhile works in reverse of HideWhile: the look is hidden whenever the parameter does not
  // hold, which is why all cases but the second set isEVA.
  eva.visibility = LookReaction::Visibility::ShowWhile;
  LookReaction fire = reaction("Fire");
  // The three bool reactions keep the default threshold, which true passes and false does not.
  // Fire needs its own: with 0.5, a value of 0.8 holds and hides the look, while 0.4 leaves it
  // shown.
  fire.above = 0.5f;
  fire.visibility = LookReaction::Visibility::HideWhile;
  look.reactions = {damaged, dead, eva, fire};

  struct Case {
    const char* name;
    bool damaged, dead, isEva;
    float fire;
    bool visible;
    Color color;
    float rotate;
  };
  const Case cases[] = {{"idle in a suit", false, false, true, 0, true, {1, 1, 1, 1}, 0},
                        {"no suit: the EVA look hides", false, false, false, 0, false, {1, 1, 1, 1}, 0},
                        {"hurt", true, false, true, 0, true, {1, 0, 0, 1}, 0},
                        {"dead", false, true, true, 0, true, {1, 1, 1, 1}, 90},
                        {"firing past the threshold", false, false, true, 0.8f, false, {1, 1, 1, 1}, 0},
                        {"firing below it", false, false, true, 0.4f, true, {1, 1, 1, 1}, 0}};
  // The cases share one astronaut, and its animator keeps what was set. All four parameters are
  // therefore written on each pass, or "hurt" would leak into "dead".
  for (const Case& c : cases) {
    astronaut.animator.setBool("Damaged", c.damaged);
    astronaut.animator.setBool("Dead", c.dead);
    astronaut.animator.setBool("isEVA", c.isEva);
    astronaut.animator.setFloat("Fire", c.fire);
    // The time stays at 0 and the pressed flag is off, so differences between the cases come from
    // the parameters alone.
    const LookState s = lookState(astronaut, look, 0.0, false);
    EXPECT_EQ(s.visible, c.visible) << c.name;
    EXPECT_EQ(s.color, c.color) << c.name;
    EXPECT_FLOAT_EQ(s.rotate, c.rotate) << c.name;
  }
}

TEST(LookState, BelowHoldsOnlyOnceTheParameterIsSet) {
  // A creature's int "Dead" is its health once it dies; before that it is unset and reads 0.
  auto world = frontendWorld("Buttons");
  GameObject& creature = world->createObject("Creature Alone");
  Look look;
  LookReaction dead = reaction("Dead");
  // The bound itself counts as below: with 0, the values 0 and -3 turn the creature by 90 degrees
  // and 2 leaves it upright.
  dead.below = 0.0f;
  dead.rotate = 90;
  look.reactions = {dead};
  EXPECT_FLOAT_EQ(lookState(creature, look, 0.0, false).rotate, 0.0f);
  // Writes the same 0 that an unset parameter reads as. Only the act of setting it makes the
  // reaction hold, so a reaction with a below bound must check for presence as well as value.
  creature.animator.setInt("Dead", 0);
  EXPECT_FLOAT_EQ(lookState(creature, look, 0.0, false).rotate, 90.0f);
  creature.animator.setInt("Dead", -3);
  EXPECT_FLOAT_EQ(lookState(creature, look, 0.0, false).rotate, 90.0f);
  creature.animator.setInt("Dead", 2);
  EXPECT_FLOAT_EQ(lookState(creature, look, 0.0, false).rotate, 0.0f);
}

TEST(LookState, ChildrenReadTheirAncestorsParameters) {
  auto world = frontendWorld("Buttons");
  GameObject& creature = *world->findByName("Creature");
  // The legs are const here: nothing is set on their own animator, so the values read through them
  // below have to come from the creature.
  const GameObject& legs = *world->findByName("Creature Legs");
  creature.animator.setInt("Dead", 1);
  creature.animator.setBool("Walk", true);
  // An int parameter is read as a float, 1 becoming 1.0; a name that was never set, such as
  // Damaged on the next line, gives 0.
  EXPECT_FLOAT_EQ(reactionValue(legs, "Dead"), 1.0f);
  EXPECT_FLOAT_EQ(reactionValue(legs, "Damaged"), 0.0f);
  // Walking bobs the legs up and back, a quarter second into the step.
  EXPECT_GT(lookState(legs, *legs.look, 0.125, false).offset.y, 0.09f);
  // The same moment is sampled again with Walk off. An offset of exactly 0 shows that the lift
  // came from the reaction and not from the look itself.
  creature.animator.setBool("Walk", false);
  EXPECT_FLOAT_EQ(lookState(legs, *legs.look, 0.125, false).offset.y, 0.0f);
}

TEST(LookState, BlinkingAlternatesAndPressedDarkens) {
  auto world = frontendWorld("Buttons");
  GameObject& o = world->createObject("Flash");
  o.animator.setBool("Damaged", true);
  Look look;
  LookReaction r = reaction("Damaged");
  r.blink = 4;  // four blinks a second: on for 1/8 s, off for 1/8 s
  look.reactions = {r};
  // One blink lasts 0.25 s, shown for the first 0.125 s. So 0.05 falls in the shown half, 0.18 in
  // the hidden half, and 0.30 is 0.05 into the second blink and shown again.
  EXPECT_TRUE(lookState(o, look, 0.05, false).visible);
  EXPECT_FALSE(lookState(o, look, 0.18, false).visible);
  EXPECT_TRUE(lookState(o, look, 0.30, false).visible);
  // The last argument marks the look as pressed; at time 0 the blink is in its shown half.
  EXPECT_LT(lookState(o, look, 0.0, true).color.r, 1.0f);
}

TEST(LookState, AHeldButtonChangesForEveryColour) {
  // Dark buttons light up, light ones darken, see-through ones turn solid: the press always shows.
  for (const Color c : {Color{0.1f, 0.15f, 0.25f, 0.9f}, Color{0.55f, 0.16f, 0.16f, 1}, Color{0.9f, 0.9f, 0.9f, 1},
                        Color{0, 0, 0, 0.5f}}) {
    const Color p = pressedColor(c);
    // Brightness is weighed with the Rec. 709 factors, which add up to 1: black gives 0, white 1
    // and the 0.9 grey 0.9. One number per colour lets a single check cover lightening and
    // darkening alike.
    const float before = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    const float after = 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b;
    // The difference is taken without its sign because dark colours go up and light ones down.
    // Black, for instance, has to end above 0.1.
    EXPECT_GT(std::fabs(after - before), 0.1f) << c.r << " " << c.g << " " << c.b;
    // Two of the colours start at alpha 0.9 and 0.5, so the press has to raise their alpha, not
    // merely keep it.
    EXPECT_GE(p.a, 0.95f);
  }
}

}  // namespace
}  // namespace gs::test
