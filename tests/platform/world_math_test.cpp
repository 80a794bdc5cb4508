/*
 * Pins the rotation and interpolation helpers to worked values in a frame where x is right, y is
 * up and z is forward, with angles in degrees. Conversions are tested in both directions: first
 * the axes that Euler angles produce, then the angles read back from a rotation. Several Euler
 * triples can describe one rotation, so the broad sweep compares the rotations themselves and
 * checks the angles only for range. The remaining tests cover the limits: zero vectors, fractions
 * outside 0 to 1, and steps longer than the way left.
 */
#include "platform/world_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "expect_math.h"

namespace ballast {
namespace {

using testing::expectNear;
using testing::expectSameRotation;

// Difference of two angles in degrees, wrapped into (-180, 180].
float angleDiff(float a, float b) {
  // fmod leaves a value between -360 and 360, so one correction either way is enough. For 359.999
  // and 0 the result is about -0.001, which lets a reading just below 360 match 0.
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

const float kSin30 = 0.5f;
const float kCos30 = std::sqrt(3.0f) / 2;

TEST(WorldMath, EulerAnglesTurnTheAxesRollThenPitchThenYaw) {
  struct Case {
    Vec3 euler, forward, up, right;
  };
  // In the case {90, 0, 90} the roll first turns the right axis to (0, 1, 0), and the pitch then
  // carries it to (0, 0, 1). The opposite order would leave it at (0, 1, 0), so this row fixes the
  // order.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},  // heading 90 is east
      {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
      {{0, 270, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},  // positive pitch puts the nose down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      // Pitch before yaw: heading east with the nose 30 degrees down.
      {{30, 90, 0}, {kCos30, -kSin30, 0}, {kSin30, kCos30, 0}, {0, 0, -1}},
      // Roll before pitch: the rolled right axis is then pitched.
      {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
      // Roll before yaw.
      {{0, 90, 30}, {1, 0, 0}, {0, kCos30, kSin30}, {0, kSin30, -kCos30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    const Quat q = quatFromEuler(c.euler);
    expectNear(forwardOf(q), c.forward, 1e-5f);
    expectNear(upOf(q), c.up, 1e-5f);
    expectNear(rightOf(q), c.right, 1e-5f);
  }
}

TEST(WorldMath, EulerReadBackMatchesTheGameConvention) {
  struct Case {
    Vec3 in, out;
  };
  // Pitch is read back only within 0 to 90 or 270 to 360. A pitch of 100 therefore returns as 180
  // - 100 = 80 with yaw and roll turned by 180. At exactly 90 or 270, yaw and roll turn about the
  // same line, and the expected reading puts the whole turn into yaw.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 90, 0}, {0, 90, 0}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 270, 0}, {0, 270, 0}},
      {{0, 359.2f, 0}, {0, 359.2f, 0}},
      {{0.8f, 0, 0}, {0.8f, 0, 0}},
      {{359.2f, 0, 0}, {359.2f, 0, 0}},
      {{0, 0, 0.8f}, {0, 0, 0.8f}},
      {{0, 0, 359.2f}, {0, 0, 359.2f}},
      {{-0.5f, 0, 0}, {359.5f, 0, 0}},
      {{0, -0.5f, 0}, {0, 359.5f, 0}},
      {{0, 0, -0.5f}, {0, 0, 359.5f}},
      {{-0.5f, -0.5f, -0.5f}, {359.5f, 359.5f, 359.5f}},
      {{30, 45, 60}, {30, 45, 60}},
      {{10, -90, 0}, {10, 270, 0}},
      {{0, 765, 0}, {0, 45, 0}},
      {{45, 359.9f, 0.1f}, {45, 359.9f, 0.1f}},
      {{89.5f, 30, 20}, {89.5f, 30, 20}},
      {{-89.5f, 30, 20}, {270.5f, 30, 20}},
      {{90, 30, 0}, {90, 30, 0}},
      {{270, 30, 0}, {270, 30, 0}},
      // Outside the read-back range the same rotation is read another way.
      {{180, 0, 0}, {0, 180, 180}},
      {{100, 0, 0}, {80, 180, 180}},
      {{260, 0, 0}, {280, 180, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
    const Vec3 back = eulerFromQuat(quatFromEuler(c.in));
    // Going through angleDiff matters at the seam, where a tiny rounding error can turn an
    // expected 0 into 359.9999.
    EXPECT_NEAR(angleDiff(back.x, c.out.x), 0, 2e-3f);
    EXPECT_NEAR(angleDiff(back.y, c.out.y), 0, 2e-3f);
    EXPECT_NEAR(angleDiff(back.z, c.out.z), 0, 2e-3f);
  }
}

TEST(WorldMath, EulerReadBackIsInRangeAndGivesTheSameRotation) {
  // The values crowd around 90 and 270, where the nose points straight down or up and the split
  // between yaw and roll becomes unstable.
  const float angles[] = {0, 0.8f, -0.5f, 45, 89.5f, 89.9f, 90, 90.1f, 135, 180, 269.9f, 270, 270.2f, 359.2f, -359.9f};
  for (float x : angles) {
    for (float y : angles) {
      for (float z : {0.0f, 20.0f, 90.0f, 200.0f, 359.2f}) {
        SCOPED_TRACE(::testing::Message() << "euler " << x << "," << y << "," << z);
        const Quat q = quatFromEuler({x, y, z});
        const Vec3 back = eulerFromQuat(q);
        for (float a : {back.x, back.y, back.z}) {
          EXPECT_GE(a, 0.0f);
          EXPECT_LT(a, 360.0f);
        }
        EXPECT_TRUE(back.x <= 90 || back.x >= 270) << back.x;
        // The angles may differ from the input, as when a pitch of 135 comes back as 45, so only
        // the rotation is compared.
        expectSameRotation(quatFromEuler(back), q, 1e-4f);
      }
    }
  }
}

TEST(WorldMath, LookRotationPointsForwardAlongTheDirectionWithoutRoll) {
  for (const Vec3 dir : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(-3, 2, -4), Vec3(0.2f, -5, 0.1f), Vec3(0, 0, -2)}) {
    const Quat q = lookRotation(dir);
    // The directions are not unit vectors, so the expected value is normalised; length must not
    // affect the result.
    expectNear(forwardOf(q), glm::normalize(dir), 1e-4f);
    EXPECT_NEAR(eulerFromQuat(q).z, 0, 1e-3f) << "no roll";
  }
  // A zero vector has no direction, and the agreed answer is the identity rotation.
  expectSameRotation(lookRotation(Vec3(0.0f)), Quat(1, 0, 0, 0), 1e-5f);
  // east, and a positive pitch for a nose below the horizon
  EXPECT_NEAR(eulerFromQuat(lookRotation(Vec3(1, 0, 0))).y, 90, 1e-3f);
  EXPECT_NEAR(eulerFromQuat(lookRotation(Vec3(0, -1, 1))).x, 45, 1e-3f);
}

TEST(WorldMath, Wrap360) {
  struct Case {
    float in, out;
  };
  // The input -1e-6 is the delicate one: adding 360 to it in float rounds to exactly 360, which
  // lies outside the range and has to become 0.
  for (Case c : {Case{0, 0}, Case{-0.5f, 359.5f}, Case{360, 0}, Case{720.25f, 0.25f}, Case{-360, 0},
                 Case{-1e-6f, 0}, Case{359.9f, 359.9f}, Case{-270, 90}}) {
    const float w = wrap360(c.in);
    EXPECT_NEAR(w, c.out, 1e-4f) << c.in;
    EXPECT_LT(w, 360.0f) << c.in;
  }
}

TEST(WorldMath, AngleBetweenIsUnsignedUpTo180) {
  struct Case {
    Vec3 a, b;
    float degrees;
  };
  // Length plays no part, and a zero vector counts as 0 degrees from anything. The last row uses
  // the sine and cosine of one degree.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},  {{1, 0, 0}, {-1, 0, 0}, 180}, {{0, 0, 2}, {0, 0, 5}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45},  {{1, 0, 0}, {-1, -1, 0}, 135}, {{0, 0, 0}, {1, 0, 0}, 0},
      {{0, 0, 1}, {0.01745f, 0, 0.99985f}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(angleBetween(c.a, c.b), c.degrees, 1e-2f);
    EXPECT_NEAR(angleBetween(c.b, c.a), c.degrees, 1e-2f);
  }

  struct RotCase {
    Vec3 a, b;
    float degrees;
  };
  // The shorter way counts: 10 to 350 is 20 degrees, not 340. For 0.1 degrees the cosine of the
  // half angle is only about 4e-7 below 1, a few float steps, so a plain arc cosine would be
  // coarse.
  const RotCase rotations[] = {
      {{0, 0, 0}, {0, 270, 0}, 90}, {{0, 10, 0}, {0, 350, 0}, 20}, {{0, 0, 0}, {0, 180, 0}, 180},
      {{0, 0, 0}, {1, 0, 0}, 1},    {{0, 0, 0}, {0, 0.1f, 0}, 0.1f}, {{30, 40, 50}, {30, 40, 50}, 0},
  };
  for (const RotCase& c : rotations) {
    EXPECT_NEAR(angleBetween(quatFromEuler(c.a), quatFromEuler(c.b)), c.degrees, 2e-3f)
        << c.b.x << "," << c.b.y << "," << c.b.z;
  }
  const Quat q = quatFromEuler({30, 40, 50});
  EXPECT_NEAR(angleBetween(q, -q), 0, 1e-6f);  // the same rotation written twice
}

TEST(WorldMath, InterpolationsClampTheirFraction) {
  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, -1), 0);
  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 2), 10);
  expectNear(lerp(Vec3(0), Vec3(2, 4, -6), 1.5f), {2, 4, -6}, 1e-6f);
  expectNear(lerp(Vec3(0), Vec3(2, 4, -6), -3), {0, 0, 0}, 1e-6f);
  expectNear(lerp(Vec3(0), Vec3(2, 4, -6), 0.5f), {1, 2, -3}, 1e-6f);

  const Quat a = quatFromEuler({0, 0, 0});
  const Quat b = quatFromEuler({0, 90, 0});
  expectSameRotation(slerp(a, b, 2), b, 1e-5f);
  expectSameRotation(slerp(a, b, -1), a, 1e-5f);
  expectSameRotation(slerp(a, b, 0.5f), quatFromEuler({0, 45, 0}), 1e-5f);
}

TEST(WorldMath, MoveTowardsStopsAtTheTarget) {
  EXPECT_FLOAT_EQ(moveTowards(0.0f, 10.0f, 3), 3);
  EXPECT_FLOAT_EQ(moveTowards(9.0f, 10.0f, 3), 10);
  EXPECT_FLOAT_EQ(moveTowards(10.0f, 0.0f, 3), 7);
  EXPECT_FLOAT_EQ(moveTowards(-1.0f, -10.0f, 100), -10);
  expectNear(moveTowards(Vec3(0), Vec3(0, 0, 10), 4), {0, 0, 4}, 1e-6f);
  // The way is (3, 4, 0), 5 long, so a step of 2.5 covers half of it.
  expectNear(moveTowards(Vec3(1, 1, 1), Vec3(4, 5, 1), 2.5f), {2.5f, 3, 1}, 1e-5f);
  // Zero tolerance: a step that reaches past the target must return the target exactly.
  expectNear(moveTowards(Vec3(0), Vec3(0, 0, 10), 20), {0, 0, 10}, 0);
  // The distance is zero here, so dividing by it to get a direction would give NaN.
  expectNear(moveTowards(Vec3(3), Vec3(3), 1), {3, 3, 3}, 0);

  const Quat from = quatFromEuler({0, 0, 0});
  const Quat to = quatFromEuler({0, 90, 0});
  expectSameRotation(rotateTowards(from, to, 30), quatFromEuler({0, 30, 0}), 1e-5f);
  expectSameRotation(rotateTowards(from, to, 200), to, 1e-6f);
  // Small steps add up to the target without overshooting it.
  Quat q = from;
  for (int i = 0; i < 9; ++i) q = rotateTowards(q, to, 10);
  EXPECT_NEAR(eulerFromQuat(q).y, 90, 1e-3f);
  // Nine steps of 10 have used up the 90 degrees; a tenth must stay put.
  q = rotateTowards(q, to, 10);
  EXPECT_NEAR(eulerFromQuat(q).y, 90, 1e-3f);
}

}  // namespace
}  // namespace ballast
