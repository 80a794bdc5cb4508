/*
 * Checks how a Camera turns screen points into rays and world points and back, for perspective and
 * orthographic views. The fixture builds a scene with one camera facing +x, and the tests compare
 * its results with angles and offsets worked out by hand.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "expect_math.h"
#include "platform/scene.h"

namespace ballast {
namespace {

using testing::expectNear;

const Vec2 kScreen{1920, 1080};

class CameraTest : public ::testing::Test {
 protected:
  // A camera at sea level looking east with a 60 degree vertical view.
  CameraTest() {
    eye.transform().setPosition({10, kWaterLevel, 5});
    eye.transform().setEulerAngles({0, 90, 0});
  }
  Scene scene;
  // Initialised in the order of declaration: the scene must exist before the object, and the
  // object before its camera.
  GameObject& eye = scene.create("MainCamera");
  Camera& cam = eye.add<Camera>();
};

TEST_F(CameraTest, RayThroughTheCentreIsForward) {
  const Ray r = cam.screenPointToRay(kScreen * 0.5f, kScreen);
  expectNear(r.direction, {1, 0, 0}, 1e-6f);
  // Rays start on the near plane, not at the eye.
  expectNear(r.origin, Vec3(10, kWaterLevel, 5) + Vec3(cam.nearClip, 0, 0), 1e-4f);

  eye.transform().setEulerAngles({30, 200, 0});
  expectNear(cam.screenPointToRay(kScreen * 0.5f, kScreen).direction, eye.transform().forward(), 1e-6f);
}

TEST_F(CameraTest, EdgeRaysOpenByTheFieldOfViewAndAspect) {
  const Ray top = cam.screenPointToRay({960, 1080}, kScreen);
  EXPECT_NEAR(angleBetween(top.direction, {1, 0, 0}), 30, 1e-3f);
  EXPECT_GT(top.direction.y, 0) << "screen y grows upward";
  const Ray right = cam.screenPointToRay({1920, 540}, kScreen);
  // The 60 degrees are vertical. Sideways the tangent of 30 degrees is stretched by 16 / 9, which
  // gives about 45.7 degrees.
  const float halfWidth = std::atan(std::tan(30 * kDeg2Rad) * 16 / 9) * kRad2Deg;
  EXPECT_NEAR(angleBetween(right.direction, {1, 0, 0}), halfWidth, 1e-3f);
  EXPECT_LT(right.direction.z, 0) << "the right of a camera facing east is south";
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  const Vec3 ahead = cam.worldToScreenPoint({110, kWaterLevel, 5}, kScreen);
  // The third component is the depth along the view: 110 - 10 = 100.
  expectNear(ahead, {960, 540, 100}, 1e-3f);
  for (Vec3 screen : {Vec3(100, 900, 50), Vec3(1900, 20, 500), Vec3(960, 540, 1)}) {
    const Vec3 world = cam.screenToWorldPoint(screen, kScreen);
    expectNear(cam.worldToScreenPoint(world, kScreen), screen, 1e-2f);
    // The point lies on the ray through the same screen point.
    const Ray r = cam.screenPointToRay(Vec2(screen), kScreen);
    EXPECT_NEAR(angleBetween(world - r.origin, r.direction), 0, 0.01f);
  }
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
  cam.orthographic = true;
  cam.orthographicSize = 50;
  const Ray centre = cam.screenPointToRay(kScreen * 0.5f, kScreen);
  const Ray top = cam.screenPointToRay({960, 1080}, kScreen);
  expectNear(top.direction, {1, 0, 0}, 1e-6f);
  expectNear(top.origin - centre.origin, {0, 50, 0}, 1e-3f);
  const Vec3 world = cam.screenToWorldPoint({480, 270, 20}, kScreen);
  // A point a quarter of the way across lies half of the half width left of centre: 50 * 16 / 9 *
  // 0.5 = 44.4, towards +z. A quarter of the way up is 25 below centre. The depth of 20 counts
  // from the camera itself.
  expectNear(world, Vec3(10 + 20, kWaterLevel - 25, 5 + 50 * 16.0f / 9 * 0.5f), 1e-2f);
}

}  // namespace
}  // namespace ballast
