#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/world_math.h"

namespace ballast::testing {

// Expects every component of a vector within tol of the expected one.
inline void expectNear(Vec3 actual, Vec3 expected, float tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Expects both components of a 2D vector within tol of the expected ones.
inline void expectNear(Vec2 actual, Vec2 expected, float tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// Expects two rotations to turn the forward and up axes alike (q and -q are the same rotation).
inline void expectSameRotation(const Quat& actual, const Quat& expected, float tol) {
  expectNear(forwardOf(actual), forwardOf(expected), tol);
  expectNear(upOf(actual), upOf(expected), tol);
}

}  // namespace ballast::testing
