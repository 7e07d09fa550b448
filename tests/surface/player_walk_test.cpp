// player_walk_test.cpp: the astronaut's arrows, walking, facing and EVA sound.
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace gs {
namespace {

using PlayerWalk = SurfaceTest;

// The name of the press method, called through the world by that name, and the unit direction it
// should move the astronaut in.
struct Arrow {
  const char* press;
  Vec3 direction;
};

TEST_F(PlayerWalk, EachArrowMovesMoveSpeedSquaredTimesFrameTime) {
  const Arrow arrows[] = {{"DireitaTrue", {1, 0, 0}},
                          {"EsquerdaTrue", {-1, 0, 0}},
                          {"CimaTrue", {0, 1, 0}},
                          {"BaixoTrue", {0, -1, 0}}};
  for (const Arrow& a : arrows) {
    SCOPED_TRACE(a.press);
    // Back to the origin, so that each case measures its own step alone.
    astronaut().localPosition = {};
    world().call(player(), a.press);
    frames(1);
    // With a speed of 2 the step is 2 * 2 / 60, about 0.067 units per frame.
    const float step = 2.0f * kFrame * 2.0f;
    EXPECT_FLOAT_EQ(astronaut().position().x, a.direction.x * step);
    EXPECT_FLOAT_EQ(astronaut().position().y, a.direction.y * step);
    EXPECT_TRUE(player().walking);
    EXPECT_TRUE(astronaut().animator.getBool("isWalking"));
    // One release per axis has to serve both directions: after the left arrow, the next case
    // expects x to stay 0.
    player().DireitaFalse();
    player().CimaFalse();
  }
}

// The direction is not normalized: three frames give 3 * 4 / 60 = 0.2 on each axis, so a diagonal
// walk covers more ground than a straight one. The sum of three float steps needs the tolerance.
TEST_F(PlayerWalk, DiagonalMovesOnBothAxes) {
  player().DireitaTrue();
  player().CimaTrue();
  frames(3);
  const float step = 3 * 2.0f * kFrame * 2.0f;
  EXPECT_NEAR(astronaut().position().x, step, 1e-5f);
  EXPECT_NEAR(astronaut().position().y, step, 1e-5f);
}

TEST_F(PlayerWalk, ReleaseStopsTheWalkAndItsSoundAHeldArrowWalksOnNextFrame) {
  SoundSource& steps = *obj("S1").sound;
  player().DireitaTrue();
  player().CimaTrue();
  frames(1);
  EXPECT_EQ(steps.plays, 2);
  // Releasing one arrow ends the walk at once, even though the right arrow is still held. The next
  // frame sets walking again for the held arrow but does not restart the sound, so the astronaut
  // walks on in silence.
  player().CimaFalse();
  EXPECT_FALSE(player().walking);
  EXPECT_FALSE(steps.playing);
  EXPECT_EQ(steps.stops, 1);
  const float y = astronaut().position().y;
  frames(1);
  EXPECT_TRUE(player().walking);
  EXPECT_FALSE(steps.playing);
  EXPECT_EQ(astronaut().position().y, y);
  EXPECT_EQ(colony().player.upOrDown, 1);  // a release keeps the direction
}

// The turn depends on the last horizontal press, which a release or a vertical arrow leaves in
// place. Two frames are run in between, so a flip repeated in each frame would show up. The second
// flip negates x again and gives back the full original scale.
TEST_F(PlayerWalk, FacesTheLastHorizontalArrowAndFlipNegatesScaleX) {
  player().EsquerdaTrue();
  frames(1);
  EXPECT_FALSE(player().facingRight);
  EXPECT_EQ(astronaut().localScale.x, -1.0f);
  player().EsquerdaFalse();
  player().CimaTrue();
  player().CimaFalse();
  player().BaixoTrue();
  frames(2);
  EXPECT_FALSE(player().facingRight);
  EXPECT_EQ(player().leftOrRight, -1);
  player().DireitaTrue();
  frames(1);
  EXPECT_TRUE(player().facingRight);
  EXPECT_EQ(astronaut().localScale, (Vec3{1, 1, 1}));
}

TEST_F(PlayerWalk, ADeadAstronautNeverTurns) {
  astronaut().tag = "Dead";  // keeps the death step away; only the turn is looked at
  colony().player.health = 0.0f;
  player().EsquerdaTrue();
  // With health left, this same press turns the astronaut within one frame; at health 0 the scale
  // and the facing stay put.
  frames(1);
  EXPECT_TRUE(player().facingRight);
  EXPECT_EQ(astronaut().localScale.x, 1.0f);
}

// The clip, volume, pitch and animator flag follow the EVA state in the next frame, not at once.
// Before the first EVA the animator does not even hold the flag.
TEST_F(PlayerWalk, EvaPlaysTheEvaClipQuietAndLow) {
  SoundSource& steps = *obj("S1").sound;
  frames(1);
  EXPECT_EQ(steps.clip, "s1.wav");
  EXPECT_FALSE(astronaut().animator.has("isEVA"));
  colony().player.eVA = true;
  frames(1);
  EXPECT_EQ(steps.clip, "eva.wav");
  EXPECT_FLOAT_EQ(steps.volume, 0.15f);
  EXPECT_FLOAT_EQ(steps.pitch, 0.9f);
  EXPECT_TRUE(astronaut().animator.getBool("isEVA"));
  colony().player.eVA = false;
  frames(1);
  EXPECT_TRUE(astronaut().animator.getBool("isEVA"));  // nothing sets it back
}

TEST_F(PlayerWalk, CreationClearsEva) {
  colony().player.eVA = true;
  // The flag lives in the colony state and outlasts a scene, so it is the creation of the new
  // astronaut that has to clear it.
  world().loadSceneNow("SurfaceBase");
  EXPECT_FALSE(colony().player.eVA);
}

}  // namespace
}  // namespace gs
