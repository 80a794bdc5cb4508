#include "platform/world_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ballast {

namespace {
// Below this cosine of the pitch, yaw and roll turn about the same axis and roll reads 0.
constexpr float kGimbalCos = 1e-5f;
}

Quat quatFromEuler(Vec3 d) {
  const Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

Quat lookRotation(Vec3 f) {
  const float flat = std::sqrt(f.x * f.x + f.z * f.z);
  if (flat == 0 && f.y == 0) return Quat(1, 0, 0, 0);
  return quatFromEuler(Vec3(std::atan2(-f.y, flat) * kRad2Deg, std::atan2(f.x, f.z) * kRad2Deg, 0));
}

float wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;  // -tiny + 360 rounds up to 360 in float
  return r;
}

Vec3 eulerFromQuat(const Quat& qIn) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row]. R = Ry * Rx * Rz, so R(1,2) = -sin(pitch) and
  // column 2 is cos(pitch) * (sin(yaw), ., cos(yaw)).
  const float cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
  const float x = std::atan2(-m[2][1], cx);
  float y = 0;
  float z = 0;
  if (cx > kGimbalCos) {
    y = std::atan2(m[2][0], m[2][2]);
    // Roll from what is left once the yaw is undone (Rx * Rz, whose row 0 is (cos, -sin, 0) of the
    // roll), so that near a vertical pitch the three angles still make up the same rotation.
    const float cy = std::cos(y), sy = std::sin(y);
    z = std::atan2(-(cy * m[1][0] - sy * m[1][2]), cy * m[0][0] - sy * m[0][2]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Vec3 forwardOf(const Quat& q) { return q * Vec3(0, 0, 1); }
Vec3 upOf(const Quat& q) { return q * Vec3(0, 1, 0); }
Vec3 rightOf(const Quat& q) { return q * Vec3(1, 0, 0); }

float angleBetween(Vec3 a, Vec3 b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  const float c = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float angleBetween(const Quat& a, const Quat& b) {
  // atan2 of the relative rotation keeps small angles exact, where acos of the dot product cannot
  const Quat r = glm::conjugate(a) * b;
  return 2.0f * std::atan2(glm::length(Vec3(r.x, r.y, r.z)), std::fabs(r.w)) * kRad2Deg;
}

float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

float lerp(float a, float b, float t) { return a + (b - a) * clampf(t, 0, 1); }

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clampf(t, 0, 1); }

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, clampf(t, 0, 1)));
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  if (angle == 0.0f) return to;
  return slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

bool approximately(float a, float b) {
  const float scale = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::epsilon() * 8);
  return std::fabs(b - a) < scale;
}

}  // namespace ballast
