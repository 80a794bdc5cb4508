/*
 * Reads and writes the motion state of single bodies by id. For an unknown id the getters return
 * zero or the identity rotation, and the setters do nothing. Poses are converted between the
 * body's own frame and the centre-of-mass frame that Bullet moves, while velocities pass through
 * as those of the centre of mass.
 */
#include "platform/physics/world_internals.h"

namespace ballast::physics {

void PhysicsWorld::setTransform(BodyId id, glm::vec3 pos, glm::quat rot) {
  Impl& s = *impl_;
  Body* b = s.find(id);
  if (!b) return;
  btTransform t(toBt(rot), toBt(pos));
  // An unrotated frame at (5, 0, 0) with its centre of mass at (0, 1, 0) gives Bullet the position
  // (5, 1, 0).
  if (b->offset) t = t * b->geometry.centreOfMass;
  b->setWorldTransform(t);
  // A kinematic body in the world keeps its last pose so the step turns the move into a velocity.
  if (!(b->kinematic && b->enabled)) b->setInterpolationWorldTransform(t);
  // The step does not refresh the bounds of sleeping static bodies, so without this a moved one
  // would still be found at its old place.
  if (b->enabled) s.world.updateSingleAabb(b);
}

glm::vec3 PhysicsWorld::position(BodyId id) const {
  const Body* b = impl_->find(id);
  return b ? toGlm(b->framePose().getOrigin()) : glm::vec3(0);
}

glm::quat PhysicsWorld::rotation(BodyId id) const {
  const Body* b = impl_->find(id);
  return b ? toGlm(b->framePose().getRotation()) : glm::quat(1, 0, 0, 0);
}

glm::vec3 PhysicsWorld::velocity(BodyId id) const {
  const Body* b = impl_->find(id);
  return b ? toGlm(b->getLinearVelocity()) : glm::vec3(0);
}

void PhysicsWorld::setVelocity(BodyId id, glm::vec3 v) {
  if (Body* b = impl_->find(id)) b->setLinearVelocity(toBt(v));
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  const Body* b = impl_->find(id);
  return b ? toGlm(b->getAngularVelocity()) : glm::vec3(0);
}

void PhysicsWorld::setAngularVelocity(BodyId id, glm::vec3 w) {
  if (Body* b = impl_->find(id)) b->setAngularVelocity(toBt(w));
}

void PhysicsWorld::setDrag(BodyId id, float drag) {
  // Takes effect when DampedWorld::integrateTransforms next reads it; Bullet's own damping is not
  // touched.
  if (Body* b = impl_->find(id)) b->drag = drag;
}

void PhysicsWorld::setAngularDrag(BodyId id, float angularDrag) {
  if (Body* b = impl_->find(id)) b->angularDrag = angularDrag;
}

void PhysicsWorld::setGravityEnabled(BodyId id, bool on) {
  Impl& s = *impl_;
  Body* b = s.find(id);
  if (!b) return;
  b->gravity = on;
  s.applyGravitySwitch(*b);
}

void PhysicsWorld::addForce(BodyId id, glm::vec3 worldForce) {
  Body* b = impl_->find(id);
  // Forces on bodies that are not stepped would pile up until they are.
  if (b && b->enabled && !b->isStaticOrKinematicObject()) b->applyCentralForce(toBt(worldForce));
}

void PhysicsWorld::addTorque(BodyId id, glm::vec3 worldTorque) {
  Body* b = impl_->find(id);
  // Skipped under the same conditions as in addForce, so that torque does not pile up.
  if (b && b->enabled && !b->isStaticOrKinematicObject()) b->applyTorque(toBt(worldTorque));
}

}  // namespace ballast::physics
