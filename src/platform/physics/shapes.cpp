/*
 * Turns collider descriptions into Bullet shapes placed in the body's frame, and tells whether a
 * point lies inside one. buildGeometry uses a lone shape directly and otherwise hangs them all
 * under a compound about their common centre of mass. Descriptions, frames and parts share one
 * index, so a kind that cannot be built still yields an empty shape.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/world_internals.h"

namespace ballast::physics {
namespace {

constexpr int kUpAxis = 1;

// One cell needs two samples each way; makePart turns anything less into an empty shape.
bool validHeightfield(const ShapeDesc& s) { return s.rows > 1 && s.cols > 1 && s.samples; }

struct Part {
  std::unique_ptr<btCollisionShape> shape;
  btTransform frame;  // in the body frame
};

// Bullet centres a heightfield on its grid and height range; the frame moves that centre to where
// the corner sample (0,0) lands on the body origin.
Part makeHeightfield(const ShapeDesc& s, const btTransform& placement) {
  const float* end = s.samples + size_t(s.rows) * size_t(s.cols);
  auto [lo, hi] = std::minmax_element(s.samples, end);
  // The declared range is widened to the real samples, because the centre below is taken from it:
  // samples from -2 to 5 in a declared 0 to 4 give -2 to 5 and a centre height of 1.5.
  float low = std::min(s.minHeight, *lo), high = std::max(s.maxHeight, *hi);
  auto field = std::make_unique<btHeightfieldTerrainShape>(s.cols, s.rows, s.samples, low, high,
                                                           kUpAxis, false);
  field->setLocalScaling({s.cellSize, 1, s.cellSize});
  field->buildAccelerator();
  btVector3 centre((s.cols - 1) * s.cellSize * 0.5f, (low + high) * 0.5f,
                   (s.rows - 1) * s.cellSize * 0.5f);
  return {std::move(field), placement * btTransform(btQuaternion::getIdentity(), centre)};
}

Part makePart(const ShapeDesc& s) {
  btTransform placement(toBt(s.rotation), toBt(s.center));
  switch (s.kind) {
    case ShapeKind::Box:
      return {std::make_unique<btBoxShape>(toBt(s.halfExtents)), placement};
    case ShapeKind::Sphere:
      return {std::make_unique<btSphereShape>(s.radius), placement};
    case ShapeKind::Capsule:
      // Bullet wants the span between the cap centres: height 2 and radius 0.5 give 1.
      return {std::make_unique<btCapsuleShape>(s.radius, capsuleSpan(s)), placement};
    case ShapeKind::Heightfield:
      if (validHeightfield(s)) return makeHeightfield(s, placement);
      break;
  }
  return {std::make_unique<btEmptyShape>(), placement};
}

float innerRadius(const ShapeDesc& s) {
  switch (s.kind) {
    case ShapeKind::Box:
      return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
      return s.radius;
    case ShapeKind::Heightfield:
      break;
  }
  return 0;
}

}  // namespace

Geometry buildGeometry(const std::vector<ShapeDesc>& shapes) {
  Geometry g;
  if (shapes.empty()) {
    g.parts.push_back(std::make_unique<btEmptyShape>());
    g.root = g.parts.back().get();
    return g;
  }
  std::vector<btTransform> frames;
  // Seeded from the first collider because the default of 0 would win every min below.
  g.innerRadius = innerRadius(shapes.front());
  for (const ShapeDesc& s : shapes) {
    Part p = makePart(s);
    frames.push_back(p.frame);
    g.parts.push_back(std::move(p.shape));
    g.innerRadius = std::min(g.innerRadius, innerRadius(s));
  }
  if (shapes.size() == 1) {
    // A lone collider needs no compound: Bullet's body frame is the collider's own.
    g.root = g.parts.front().get();
    g.centreOfMass = frames.front();
    g.inertiaPerMass = unitInertia(shapes.front());
    return g;
  }
  principalFrame(shapes, frames, g.centreOfMass, g.inertiaPerMass);
  auto compound = std::make_unique<btCompoundShape>(true, int(shapes.size()));
  btTransform toCentre = g.centreOfMass.inverse();
  // Children move into the centre of mass frame: with that centre at (0,1,0), unrotated, a part at
  // (0,3,0) sits at (0,2,0). The compound only borrows the parts, so g.parts must keep them alive.
  for (size_t i = 0; i < shapes.size(); ++i) compound->addChildShape(toCentre * frames[i], g.parts[i].get());
  g.root = compound.get();
  g.parts.push_back(std::move(compound));
  return g;
}

bool containsPoint(const btCollisionShape& shape, const btVector3& p) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::abs(p.x()) <= half.x() && std::abs(p.y()) <= half.y() && std::abs(p.z()) <= half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return p.length() <= static_cast<const btSphereShape&>(shape).getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btScalar half = capsule.getHalfHeight();
      // Nearest point on the capsule's segment: with half 0.5 and radius 0.5, (0,0.9,0) clamps to
      // (0,0.5,0), 0.4 away, so inside.
      btVector3 axis(0, std::clamp(p.y(), -half, half), 0);
      return (p - axis).length() <= capsule.getRadius();
    }
    default:
      return false;
  }
}

}  // namespace ballast::physics
