/*
 * Turns collider components into shape descriptions for the physics world and tells it when a body
 * is out of date. Waking, switching and radius changes mark the object dirty, while writing plain
 * fields such as size or height does not. Destroying a collider makes physics forget it.
 */
#include "platform/colliders.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

void Collider::awake() { scene().physics().markDirty(gameObject()); }

void Collider::onDestroy() { scene().physics().forget(*this); }

void Collider::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  changed();
}

void Collider::changed() {
  // Before the object has a scene there is nothing to mark; awake() does it later.
  if (Scene* s = gameObject().scene()) s->physics().markDirty(gameObject());
}

physics::ShapeDesc BoxCollider::shape() const {
  physics::ShapeDesc s;
  s.kind = physics::ShapeKind::Box;
  s.center = center;
  s.halfExtents = size * 0.5f;
  return s;
}

physics::ShapeDesc SphereCollider::shape() const {
  physics::ShapeDesc s;
  s.kind = physics::ShapeKind::Sphere;
  s.center = center;
  s.radius = radius_;
  return s;
}

void SphereCollider::setRadius(float r) {
  radius_ = r;
  changed();
}

physics::ShapeDesc CapsuleCollider::shape() const {
  physics::ShapeDesc s;
  s.kind = physics::ShapeKind::Capsule;
  s.center = center;
  s.radius = radius_;
  // A capsule cannot be shorter than its two end caps: height 1 with radius 1 becomes 2, a sphere.
  s.height = std::max(height, 2 * radius_);
  return s;
}

void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  changed();
}

physics::ShapeDesc TerrainCollider::shape() const {
  physics::ShapeDesc s;
  s.kind = physics::ShapeKind::Heightfield;
  s.center = center;
  if (!grid) return s;
  s.rows = grid->rows;
  s.cols = grid->cols;
  // Points into the grid's own storage without copying, so the grid must outlive the description's
  // use.
  s.samples = grid->heights.data();
  s.cellSize = grid->cellSize;
  s.minHeight = grid->minHeight;
  s.maxHeight = grid->maxHeight;
  return s;
}

float HeightGrid::heightAt(float x, float z) const {
  if (rows == 0 || cols == 0) return 0;
  const float fx = std::clamp(x / cellSize, 0.0f, static_cast<float>(cols - 1));
  const float fz = std::clamp(z / cellSize, 0.0f, static_cast<float>(rows - 1));
  const int c0 = static_cast<int>(fx), r0 = static_cast<int>(fz);
  // On the last column c1 equals c0, which keeps the lookup inside the grid. With cellSize 10, x =
  // 25 blends columns 2 and 3 equally.
  const int c1 = std::min(c0 + 1, cols - 1), r1 = std::min(r0 + 1, rows - 1);
  const float tx = fx - static_cast<float>(c0), tz = fz - static_cast<float>(r0);
  auto h = [this](int r, int c) { return heights[static_cast<size_t>(r) * cols + c]; };
  const float a = h(r0, c0) + (h(r0, c1) - h(r0, c0)) * tx;
  const float b = h(r1, c0) + (h(r1, c1) - h(r1, c0)) * tx;
  return a + (b - a) * tz;
}

}  // namespace ballast
