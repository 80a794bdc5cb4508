#pragma once

#include "platform/component.h"
#include "platform/physics/physics_world.h"

namespace ballast {

// A dynamic body: the object and the colliders below it move under forces.
class Rigidbody : public ComponentOf<Rigidbody> {
 public:
  std::string_view className() const override { return "Rigidbody"; }
  // A copy with the same settings and no body yet: it gets its own at the next step.
  std::unique_ptr<Component> clone() const override;
  void awake() override;
  void onDestroy() override;

  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return gravity_; }
  void setUseGravity(bool g);
  // Kinematic bodies follow their object and push others; set before the first step.
  bool isKinematic = false;
  // Swept each step so a fast small projectile cannot pass through a hull.
  bool continuous = false;
  // Extra drag along the body's own axes, on top of drag: a hull resists going sideways or
  // up and down far more than going ahead.
  Vec3 axisDrag{0.0f};

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // A world-space force over the next step.
  void addForce(Vec3 f);
  // A force in the body's own frame over the next step.
  void addRelativeForce(Vec3 f);
  // A world-space torque over the next step.
  void addTorque(Vec3 t);
  // A torque in the body's own frame over the next step.
  void addRelativeTorque(Vec3 t);

  // The body in the physics world, or -1 before the first step builds it.
  physics::BodyId body() const { return body_; }

 private:
  friend class PhysicsSystem;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool gravity_ = true;
  physics::BodyId body_ = -1;
  Vec3 pendingForce_{0.0f};   // forces given before the body exists
  Vec3 pendingTorque_{0.0f};
  Vec3 pendingVelocity_{0.0f};
};

}  // namespace ballast
