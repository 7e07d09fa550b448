// vec3_test.cpp: vector math and z rotations.
#include "platform/vec3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gs {
namespace {

// Checks the vector operators, the rotations about z and the angle helpers against tables of
// worked values. Results that pass through roots or trigonometry are compared within this
// tolerance, while operators, quarter turns and axes are compared exactly, because callers may
// rely on them having no rounding error. The angle tests build on one another: normalizing fixes
// the range, the delta picks the short way round, and rotateTowards has to respect both.
constexpr float kTol = 1e-6f;

// Compares two vectors component by component within a tolerance.
void expectNear(Vec3 actual, Vec3 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Vec3, Operators) {
  const Vec3 a{1, 2, 3};
  const Vec3 b{0.5f, -1, 4};
  EXPECT_EQ(a + b, (Vec3{1.5f, 1, 7}));
  EXPECT_EQ(a - b, (Vec3{0.5f, 3, -1}));
  EXPECT_EQ(a * 2.0f, (Vec3{2, 4, 6}));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(-a, (Vec3{-1, -2, -3}));
  EXPECT_FALSE(a == b);
  EXPECT_EQ(Vec3{}, (Vec3{0, 0, 0}));
}

TEST(Vec3, DistanceIgnoresZ) {
  const struct {
    Vec3 a, b;
    float distance;
  } cases[] = {
      {{0, 0, 0}, {3, 4, 0}, 5.0f},
      {{0, 0, -10}, {3, 4, 25}, 5.0f},
      {{1, 1, 0}, {1, 1, 100}, 0.0f},
      {{-1, -1, 0}, {2, 3, 7}, 5.0f},
  };
  // Both orders are tried because a distance must be symmetric. The points are 3-4-5 triangles, so
  // 5 is the exact answer whatever z holds.
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(distance2D(c.a, c.b), c.distance);
    EXPECT_FLOAT_EQ(distance2D(c.b, c.a), c.distance);
  }
}

TEST(Vec3, DotAndLength) {
  // 1*4 + 2*(-5) + 3*6 = 12.
  EXPECT_FLOAT_EQ(dot({1, 2, 3}, {4, -5, 6}), 12.0f);
  EXPECT_FLOAT_EQ(dot({1, 0, 0}, {0, 1, 0}), 0.0f);
  // 4 + 9 + 36 = 49, whose root is 7.
  EXPECT_FLOAT_EQ(length({2, 3, 6}), 7.0f);
}

TEST(Vec3, Normalized) {
  expectNear(normalized({3, 0, 4}), {0.6f, 0, 0.8f});
  expectNear(normalized({0, -10, 0}), {0, -1, 0});
  EXPECT_NEAR(length(normalized({1, 2, 3})), 1.0f, kTol);
  // A length at or below 0.00001 has no usable direction.
  EXPECT_EQ(normalized({0, 0, 0}), Vec3{});
  EXPECT_EQ(normalized({0.000005f, 0, 0}), Vec3{});
  // The limit itself still counts as too short; twice that length, on the next line, gives a full
  // unit vector.
  EXPECT_EQ(normalized({0.00001f, 0, 0}), Vec3{});
  expectNear(normalized({0.00002f, 0, 0}), {1, 0, 0});
}

TEST(Vec3, RotateZ) {
  const struct {
    Vec3 v;
    float degrees;
    Vec3 expected;
  } cases[] = {
      {{1, 0, 0}, 90, {0, 1, 0}},
      {{1, 0, 0}, -90, {0, -1, 0}},
      {{0, 1, 5}, 90, {-1, 0, 5}},  // z untouched
      {{1, 0, 0}, 180, {-1, 0, 0}},
      {{1, 0, 0}, 270, {0, -1, 0}},
      {{1, 0, 0}, 450, {0, 1, 0}},
      {{2, 0, 0}, 45, {std::sqrt(2.0f), std::sqrt(2.0f), 0}},
      {{1, 0, 0}, 30, {std::sqrt(3.0f) / 2, 0.5f, 0}},
      {{3, 4, 1}, 0, {3, 4, 1}},
  };
  // Positive degrees turn counterclockwise, and angles beyond a full turn are accepted: 450 gives
  // the same result as 90.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    expectNear(rotateZ(c.v, c.degrees), c.expected);
  }
  // Quarter turns are exact, so axis-aligned objects stay exactly aligned.
  EXPECT_EQ(rotateZ({1, 0, 0}, 90), (Vec3{0, 1, 0}));
  EXPECT_EQ(rotateZ({1, 0, 0}, -180), (Vec3{-1, 0, 0}));
}

TEST(Vec3, Axes) {
  const struct {
    float rotation;
    Vec3 right, up;
  } cases[] = {
      {0, {1, 0, 0}, {0, 1, 0}},
      {90, {0, 1, 0}, {-1, 0, 0}},
      {180, {-1, 0, 0}, {0, -1, 0}},
      {-90, {0, -1, 0}, {1, 0, 0}},
  };
  // Compared with ==, so these four rotations must give exact zeros and ones. In each row up is
  // right turned by a further 90 degrees.
  for (const auto& c : cases) {
    EXPECT_EQ(rightAxis(c.rotation), c.right) << c.rotation;
    EXPECT_EQ(upAxis(c.rotation), c.up) << c.rotation;
  }
  // The axes stay perpendicular at any angle.
  EXPECT_NEAR(dot(rightAxis(33.3f), upAxis(33.3f)), 0.0f, kTol);
}

TEST(Angles, NormalizeAndDelta) {
  const struct {
    float in, normalized;
  } norm[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {360, 0}, {540, 180}, {-725, -5}};
  // The range is (-180, 180], so -180 becomes 180 while 180 stays. For example 190 - 360 = -170
  // and -725 + 720 = -5.
  for (const auto& c : norm) EXPECT_FLOAT_EQ(normalizeAngle(c.in), c.normalized) << c.in;

  const struct {
    float a, b, delta;
  } delta[] = {{0, 90, 90}, {90, 0, -90}, {170, -170, 20}, {-170, 170, -20}, {0, 180, 180}, {10, 370, 0}, {350, 10, 20}};
  // The delta is b - a brought into the same range: -170 - 170 = -340, plus 360 gives 20. Exactly
  // half a turn counts as positive.
  for (const auto& c : delta) EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.delta) << c.a << " to " << c.b;
}

// Number of calls rotateTowards needs to reach the target exactly (capped).
int stepsToReach(float from, float to, float step) {
  int steps = 0;
  // Compares floats exactly on purpose: rotateTowards must land on the normalized target, not
  // merely near it. The cap turns a miss into a wrong count instead of an endless loop.
  while (from != normalizeAngle(to) && steps < 1000) {
    from = rotateTowards(from, to, step);
    ++steps;
  }
  return steps;
}

TEST(Angles, RotateTowardsReachesInSteps) {
  const struct {
    float from, to, step;
    int steps;
  } cases[] = {
      {0, 90, 18, 5},
      {90, 0, 18, 5},
      {0, 90, 20, 5},     // the last step is short
      {170, -170, 5, 4},  // across +-180 the short way
      {-170, 170, 5, 4},
      {0, 0, 10, 0},
      {0, 179, 200, 1},
  };
  // From 170 to -170 by 5 the path is 175, 180, -175, -170, which is four steps. Starting on the
  // target takes none, and a step larger than the gap takes one.
  for (const auto& c : cases) {
    EXPECT_EQ(stepsToReach(c.from, c.to, c.step), c.steps) << c.from << " to " << c.to << " by " << c.step;
  }
}

TEST(Angles, RotateTowardsSingleSteps) {
  const struct {
    float from, to, step, result;
  } cases[] = {
      {0, 90, 18, 18},
      {72, 90, 18, 90},
      {170, -170, 15, -175},  // wraps into (-180, 180]
      {-175, -170, 15, -170},
      {-170, 170, 15, 175},
      {10, 20, 0, 10},
      {10, 20, -5, 10},  // a negative step does not turn away
      {10, 10, 0, 10},
      {0, 370, 5, 5},
      {0, 45, 45, 45},
  };
  // 170 + 15 = 185 wraps to -175, while -175 with only 5 left stops at -170 instead of
  // overshooting. A target of 370 is treated as 10, so one step of 5 from 0 gives 5.
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(rotateTowards(c.from, c.to, c.step), c.result) << c.from << " to " << c.to << " by " << c.step;
  }
}

}  // namespace
}  // namespace gs
