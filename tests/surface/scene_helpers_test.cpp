// scene_helpers_test.cpp: the camera, Faces and Spin.
#include <gtest/gtest.h>

#include "surface/camera_follow.h"
#include "surface/faces.h"
#include "surface/spin.h"
#include "surface_fixture.h"

namespace gs {
namespace {

using SceneHelpers = SurfaceTest;

// Only x and y are copied: the astronaut's z of 7 leaves the camera at -10. Once the tag is no
// longer "Player" the camera stays where it last was.
TEST_F(SceneHelpers, CameraFollowsTheAstronautOnXYAndKeepsItsZ) {
  CameraFollow& cam = add<CameraFollow>("CameraFollow", "Camera", {0, 0, -10});
  astronaut().localPosition = {3, -4, 7};
  frames(1);
  EXPECT_EQ(cam.self().position(), (Vec3{3, -4, -10}));
  astronaut().tag = "Dead";
  astronaut().localPosition = {9, 9, 0};
  frames(1);
  EXPECT_EQ(cam.self().position(), (Vec3{3, -4, -10}));
}

// Rotation 0 points up, so a target on the right needs -90 and one on the left 90. A target at the
// turret's own place counts as lying to the right and gives -90 too.
TEST_F(SceneHelpers, FacesTargetAngle) {
  struct Case {
    Vec3 target;
    float rotation;
  } cases[] = {{{1, 0, 0}, -90.0f}, {{0, 1, 0}, 0.0f}, {{0, 0, 0}, -90.0f}, {{-1, 0, 0}, 90.0f}};
  for (const Case& c : cases) {
    astronaut().localPosition = c.target;
    Faces& f = add<Faces>("Faces", "Turret", {0, 0, 0});
    world().step(1.0f);  // 180 degrees of turn: enough for any target
    EXPECT_NEAR(normalizeAngle(f.self().rotation()), c.rotation, 1e-3f) << c.target.x << "," << c.target.y;
    world().destroy(f.self().id());
    frames(1);
  }
}

TEST_F(SceneHelpers, FacesTurnsAtMostRotSpeedPerSecond) {
  astronaut().localPosition = {0, 5, 0};
  Faces& f = add<Faces>("Faces", "Turret", {0, 0, 0});
  f.self().localRotation = 90.0f;
  // At 180 degrees per second a step of 0.1 s turns 18, so five steps bring 90 down to 0. The
  // sixth step must not overshoot.
  for (int i = 1; i <= 5; ++i) {
    world().step(0.1f);
    EXPECT_NEAR(f.self().rotation(), 90.0f - 18.0f * i, 1e-3f) << i;
  }
  world().step(0.1f);
  EXPECT_NEAR(f.self().rotation(), 0.0f, 1e-3f);
}

TEST_F(SceneHelpers, FacesStopsWithoutItsTag) {
  // No object in the scene carries this tag, so the turret must keep its angle exactly.
  Faces& f = add<Faces>("Faces", "Turret", {0, 0, 0}, [](Faces& x) { x.Find = "Enemy"; });
  f.self().localRotation = 33.0f;
  frames(10);
  EXPECT_EQ(f.self().rotation(), 33.0f);
}

TEST_F(SceneHelpers, SpinTurnsBySpeedPerSecondEitherWay) {
  for (float speed : {45.0f, -45.0f}) {
    Spin& s = add<Spin>("Spin", "Wheel", {0, 0, 0}, [speed](Spin& x) { x.speed = speed; });
    // Ten steps of 0.1 s make one second, so the angle reached equals the speed, sign included.
    for (int i = 0; i < 10; ++i) world().step(0.1f);
    EXPECT_NEAR(s.self().rotation(), speed, 1e-3f);
    world().destroy(s.self().id());
    frames(1);
  }
}

}  // namespace
}  // namespace gs
