#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/physics/physics_world.h"

namespace ballast {

// Base of the collider shapes; belongs to the nearest body at or above its object.
class Collider : public Component {
 public:
  void awake() override;
  void onDestroy() override;
  bool hasUpdate() const override { return false; }
  bool hasFixedUpdate() const override { return false; }
  // Offset of the shape in its object's frame.
  Vec3 center{0.0f};
  // Reports overlaps without pushing.
  bool isTrigger = false;
  bool isEnabled() const { return enabled_; }
  // Switching a collider rebuilds its body at the next step.
  void setEnabled(bool on);
  // The shape in its object's frame.
  virtual physics::ShapeDesc shape() const = 0;

 protected:
  // Asks for the body to be rebuilt with the new shape.
  void changed();

 private:
  bool enabled_ = true;
};

// A box collider with full side lengths.
class BoxCollider : public Collider {
 public:
  std::string_view className() const override { return "BoxCollider"; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider>(*this); }
  physics::ShapeDesc shape() const override;
  Vec3 size{1.0f};
};

// A sphere collider.
class SphereCollider : public Collider {
 public:
  std::string_view className() const override { return "SphereCollider"; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<SphereCollider>(*this); }
  physics::ShapeDesc shape() const override;
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_ = 0.5f;
};

// A capsule collider along the object's local y axis; its radius may change while it lives.
class CapsuleCollider : public Collider {
 public:
  std::string_view className() const override { return "CapsuleCollider"; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<CapsuleCollider>(*this); }
  physics::ShapeDesc shape() const override;
  float height = 2.0f;
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_ = 0.5f;
};

// Terrain heights on a square grid whose corner sample is the object's origin.
struct HeightGrid {
  int rows = 0, cols = 0;       // rows run along z, columns along x
  float cellSize = 1;
  std::vector<float> heights;   // rows * cols, row-major
  float minHeight = 0, maxHeight = 0;
  // The height at a point of the grid's frame, bilinear; the edge value outside.
  float heightAt(float x, float z) const;
};

// A heightfield collider over a shared height grid.
class TerrainCollider : public Collider {
 public:
  std::string_view className() const override { return "TerrainCollider"; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<TerrainCollider>(*this); }
  physics::ShapeDesc shape() const override;
  std::shared_ptr<const HeightGrid> grid;
};

}  // namespace ballast
