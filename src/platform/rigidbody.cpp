/*
 * Keeps a body's settings in the component and forwards changes to the physics world once a body
 * exists. worldOf makes that choice for each call: settings are stored either way, while a
 * velocity, force or torque given earlier waits in a pending member. awake() marks the object
 * dirty for the physics system and onDestroy() makes it forget the component.
 */
#include "platform/rigidbody.h"

#include "platform/game_object.h"
#include "platform/physics_system.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The world of a live rigid body, or null for a template or one without a body yet.
physics::PhysicsWorld* worldOf(const Rigidbody& rb) {
  // The scene is tested first because a template has none to take a world from.
  Scene* s = rb.gameObject().scene();
  return s && rb.body() >= 0 ? &s->physics().world() : nullptr;
}
}  // namespace

std::unique_ptr<Component> Rigidbody::clone() const {
  auto copy = std::make_unique<Rigidbody>(*this);
  copy->body_ = -1;  // else the copy would push the original's body until its own is built
  return copy;
}

void Rigidbody::awake() { scene().physics().markDirty(gameObject()); }

void Rigidbody::onDestroy() { scene().physics().forget(*this); }

void Rigidbody::setMass(float m) {
  mass_ = m;
  // A kinematic body's new mass stays in mass_ and is not passed on.
  if (auto* w = worldOf(*this); w && !isKinematic) w->setMass(body_, m);
}

void Rigidbody::setDrag(float d) {
  drag_ = d;
  if (auto* w = worldOf(*this)) w->setDrag(body_, d);
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = d;
  if (auto* w = worldOf(*this)) w->setAngularDrag(body_, d);
}

void Rigidbody::setUseGravity(bool g) {
  gravity_ = g;
  if (auto* w = worldOf(*this)) w->setGravityEnabled(body_, g);
}

Vec3 Rigidbody::velocity() const {
  auto* w = worldOf(*this);
  return w ? w->velocity(body_) : pendingVelocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  if (auto* w = worldOf(*this)) w->setVelocity(body_, v);
  else pendingVelocity_ = v;
}

Vec3 Rigidbody::angularVelocity() const {
  auto* w = worldOf(*this);
  return w ? w->angularVelocity(body_) : Vec3(0.0f);
}

void Rigidbody::setAngularVelocity(Vec3 v) {
  if (auto* w = worldOf(*this)) w->setAngularVelocity(body_, v);
}

void Rigidbody::addForce(Vec3 f) {
  // Early forces add up, whereas an early velocity replaces the one before.
  if (auto* w = worldOf(*this)) w->addForce(body_, f);
  else pendingForce_ += f;
}

// Turned into world space at the call, so later rotation does not redirect it.
void Rigidbody::addRelativeForce(Vec3 f) { addForce(transform().rotation() * f); }

void Rigidbody::addTorque(Vec3 t) {
  if (auto* w = worldOf(*this)) w->addTorque(body_, t);
  else pendingTorque_ += t;
}

void Rigidbody::addRelativeTorque(Vec3 t) { addTorque(transform().rotation() * t); }

}  // namespace ballast
