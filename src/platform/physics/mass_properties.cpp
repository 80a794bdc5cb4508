/*
 * Derives a body's centre of mass, principal axes and inertia from its colliders, treated as
 * solids of equal density. principalFrame weights the shapes by their share of the total volume,
 * sums their inertia about the common centre and diagonalises the sum. Inertia is kept per unit of
 * mass, so a change of mass only scales it. Shapes without volume, heightfields included, add
 * nothing, and a body made only of them gets the identity frame and kInertiaWithoutVolume.
 */
#include <algorithm>
#include <numbers>

#include "platform/physics/world_internals.h"

namespace ballast::physics {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr btScalar kDiagonalTolerance = 1e-5f;
constexpr int kDiagonalSweeps = 20;

// A solid cylinder with two hemispherical caps, exactly (Bullet's own capsule inertia is its bounding box's).
btVector3 capsuleInertia(const ShapeDesc& s) {
  float r = s.radius, l = capsuleSpan(s);
  float cylinder = kPi * r * r * l, cap = 2.0f / 3.0f * kPi * r * r * r;
  float total = cylinder + 2 * cap;
  float mc = cylinder / total, mh = cap / total;
  // With r = 1 and l = 0, mc is 0 and mh is 0.5, so axial and across both come to 0.4, as for a
  // solid sphere.
  float axial = mc * r * r / 2 + 2 * mh * 0.4f * r * r;
  float across = mc * (l * l / 12 + r * r / 4) + 2 * mh * (0.4f * r * r + l * l / 4 + 3 * l * r / 8);
  return {across, axial, across};
}

}  // namespace

float shapeVolume(const ShapeDesc& s) {
  switch (s.kind) {
    case ShapeKind::Box:
      return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ShapeKind::Sphere:
      return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ShapeKind::Capsule:
      return kPi * s.radius * s.radius * (capsuleSpan(s) + 4.0f / 3.0f * s.radius);
    case ShapeKind::Heightfield:
      break;
  }
  return 0;
}

btVector3 unitInertia(const ShapeDesc& s) {
  // Also keeps capsuleInertia from dividing by a zero total.
  if (shapeVolume(s) <= 0) return kInertiaWithoutVolume;
  switch (s.kind) {
    case ShapeKind::Box: {
      glm::vec3 e = s.halfExtents * s.halfExtents;
      // Half extents make the divisor 3 instead of 12: a cube of side 2 gives 2/3 about each axis.
      return btVector3(e.y + e.z, e.x + e.z, e.x + e.y) / 3;
    }
    case ShapeKind::Sphere:
      return btVector3(1, 1, 1) * (0.4f * s.radius * s.radius);
    case ShapeKind::Capsule:
      return capsuleInertia(s);
    case ShapeKind::Heightfield:
      break;
  }
  return kInertiaWithoutVolume;
}

void principalFrame(const std::vector<ShapeDesc>& shapes, const std::vector<btTransform>& frames,
                    btTransform& frame, btVector3& inertiaPerMass) {
  float total = 0;
  for (const ShapeDesc& s : shapes) total += shapeVolume(s);
  frame.setIdentity();
  inertiaPerMass = kInertiaWithoutVolume;
  if (total <= 0) return;

  btVector3 centre(0, 0, 0);
  for (size_t i = 0; i < shapes.size(); ++i) centre += frames[i].getOrigin() * (shapeVolume(shapes[i]) / total);

  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (size_t i = 0; i < shapes.size(); ++i) {
    float m = shapeVolume(shapes[i]) / total;
    if (m <= 0) continue;
    const btMatrix3x3& r = frames[i].getBasis();
    // Turns the shape's own inertia into the body's axes before summing.
    tensor += r.scaled(unitInertia(shapes[i]) * m) * r.transpose();
    // Parallel axes: m (|d|^2 E - d d^T).
    btVector3 d = frames[i].getOrigin() - centre;
    btMatrix3x3 shift(d.dot(d), 0, 0, 0, d.dot(d), 0, 0, 0, d.dot(d));
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) shift[row][col] -= d[row] * d[col];
    tensor += shift * m;
  }
  btMatrix3x3 axes;
  // Leaves the principal moments on the tensor's diagonal and their directions in axes, so the
  // returned frame and inertia belong together.
  tensor.diagonalize(axes, kDiagonalTolerance, kDiagonalSweeps);
  frame = btTransform(axes, centre);
  inertiaPerMass.setValue(tensor[0][0], tensor[1][1], tensor[2][2]);
}

}  // namespace ballast::physics
