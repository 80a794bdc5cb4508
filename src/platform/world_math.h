#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ballast {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// Water surface height of the world.
inline constexpr float kWaterLevel = 470.0f;
// Degrees to radians, as the rules write it.
inline constexpr float kDeg2Rad = 0.017453292f;
// Radians to degrees, as the rules write it.
inline constexpr float kRad2Deg = 57.29578f;

// Rotation from Euler angles in degrees: roll about z, then pitch about x, then yaw about y.
Quat quatFromEuler(Vec3 degrees);
// Euler angles in degrees read back from a rotation, each in [0, 360).
Vec3 eulerFromQuat(const Quat& q);
// Wraps an angle in degrees into [0, 360).
float wrap360(float degrees);
// The level rotation (no roll) whose forward points along a direction; no rotation for a zero one.
Quat lookRotation(Vec3 forward);
// The rotation's forward (0,0,1) direction.
Vec3 forwardOf(const Quat& q);
// The rotation's up (0,1,0) direction.
Vec3 upOf(const Quat& q);
// The rotation's right (1,0,0) direction.
Vec3 rightOf(const Quat& q);
// Unsigned angle in degrees between two directions, 0..180.
float angleBetween(Vec3 a, Vec3 b);
// Unsigned angle in degrees between two rotations, 0..180.
float angleBetween(const Quat& a, const Quat& b);
// Linear interpolation with the fraction clamped to 0..1.
float lerp(float a, float b, float t);
// Linear interpolation of vectors with the fraction clamped to 0..1.
Vec3 lerp(Vec3 a, Vec3 b, float t);
// Spherical interpolation with the fraction clamped to 0..1.
Quat slerp(const Quat& a, const Quat& b, float t);
// Moves a value toward a target by at most maxDelta.
float moveTowards(float current, float target, float maxDelta);
// Moves a point toward a target by at most maxDistance.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
// Turns a rotation toward a target by at most maxDegrees.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Clamps a value into [lo, hi].
float clampf(float v, float lo, float hi);
// True when two floats are equal within a few ulps scaled to their size.
bool approximately(float a, float b);

}  // namespace ballast
