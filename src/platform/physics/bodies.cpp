/*
 * Creates, removes and reshapes the bodies of the Bullet world. addBody sets the flags and pose,
 * then derives geometry, mass and gravity, and inserts the body last, because its filters depend
 * on whether it is static, kinematic or a trigger. Later changes to the shape, or between static
 * and dynamic, take an enabled body out, alter it and insert it again. Bullet's transform sits at
 * the centre of mass, while callers use the body's own frame; geometry.centreOfMass links the two.
 */
#include "platform/physics/world_internals.h"

namespace ballast::physics {
namespace {

// Bullet's mass for a body: kinematic bodies are moved, not pushed, so they weigh nothing to it.
float simulatedMass(const Body& b) { return b.kinematic ? 0.0f : std::max(0.0f, b.mass); }

bool hasRadius(ShapeKind k) { return k == ShapeKind::Sphere || k == ShapeKind::Capsule; }

}  // namespace

void PhysicsWorld::Impl::insert(Body& b) {
  int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
  if (b.touchless) {
    group = mask = 0;
  } else if (b.trigger) {
    // Triggers pair with everything, static bodies included.
    group = btBroadphaseProxy::SensorTrigger;
  } else if (b.isStaticOrKinematicObject()) {
    group = btBroadphaseProxy::StaticFilter;
    // Bullet pairs two bodies only if both masks accept the other's group, so static and kinematic
    // bodies never pair among themselves.
    mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  }
  world.addRigidBody(&b, group, mask);
  // Only plain static bodies may sleep; everything else must see its forces and overlaps every step.
  if (!b.isStaticObject() || b.kinematic || b.trigger) b.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Impl::applyMass(Body& b) {
  float m = simulatedMass(b);
  // setMassProps also sets or clears Bullet's static flag, so a mass of 0 makes the body static.
  b.setMassProps(m, b.geometry.inertiaPerMass * m);
  b.updateInertiaTensor();
}

// Flag and stored gravity change together, because Bullet hands the world's gravity to a dynamic
// body on insertion unless the flag is set.
void PhysicsWorld::Impl::applyGravitySwitch(Body& b) {
  if (b.gravity) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(world.getGravity());
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::Impl::applyGeometry(Body& b, Geometry g) {
  // Read before the geometry changes, while the old centre of mass still applies, so the body's
  // frame stays put when the centre moves.
  btTransform pose = b.framePose();
  // g.root is read before g is moved from, and the body leaves its old shape before the old
  // geometry is replaced.
  b.setCollisionShape(g.root);
  b.geometry = std::move(g);
  b.fromCentre = b.geometry.centreOfMass.inverse();
  b.offset = !(b.geometry.centreOfMass == btTransform::getIdentity());
  btTransform centre = pose * b.geometry.centreOfMass;
  b.setWorldTransform(centre);
  b.setInterpolationWorldTransform(centre);
  applyMass(b);
  if (b.continuous) {
    // Bullet sweeps the body only in steps where it moves farther than this threshold.
    b.setCcdMotionThreshold(b.geometry.innerRadius);
    b.setCcdSweptSphereRadius(b.geometry.innerRadius);
  }
}

BodyId PhysicsWorld::addBody(const BodyDesc& d) {
  Impl& s = *impl_;
  auto b = std::make_unique<Body>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr));
  b->user = d.user;
  b->mass = d.mass;
  b->drag = d.drag;
  b->angularDrag = d.angularDrag;
  b->kinematic = d.kinematic;
  b->trigger = d.trigger;
  b->continuous = d.continuous;
  b->touchless = d.touchless;
  b->gravity = d.gravity;
  b->shapes = d.shapes;
  int flags = b->getCollisionFlags();
  if (d.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b->setCollisionFlags(flags);
  b->setWorldTransform(btTransform(toBt(d.rotation), toBt(d.position)));
  s.applyGeometry(*b, buildGeometry(d.shapes));
  s.applyGravitySwitch(*b);

  BodyId id;
  if (s.freeIds.empty()) {
    // The id is the body's index in bodies, so a reused id fills the entry that removeBody
    // emptied.
    id = BodyId(s.bodies.size());
    s.bodies.emplace_back();
  } else {
    id = s.freeIds.back();
    s.freeIds.pop_back();
  }
  b->id = id;
  s.insert(*b);
  s.bodies[size_t(id)] = std::move(b);
  ++s.live;
  return id;
}

void PhysicsWorld::removeBody(BodyId id) {
  Impl& s = *impl_;
  Body* b = s.find(id);
  if (!b) return;
  if (b->enabled) s.world.removeRigidBody(b);
  s.bodies[size_t(id)].reset();
  // Parked here rather than in freeIds, so contacts still being handled cannot name a newer body
  // by this id.
  s.releasedIds.push_back(id);
  --s.live;
}

void PhysicsWorld::setEnabled(BodyId id, bool on) {
  Impl& s = *impl_;
  Body* b = s.find(id);
  // Asking for the current state ends here, which keeps a body from being inserted twice.
  if (!b || b->enabled == on) return;
  b->enabled = on;
  if (on) {
    s.insert(*b);
  } else {
    s.world.removeRigidBody(b);
  }
}

void PhysicsWorld::setMass(BodyId id, float mass) {
  Impl& s = *impl_;
  Body* b = s.find(id);
  if (!b) return;
  // For a kinematic body this is 0 before and after, so changing its mass needs no reinsertion.
  bool wasStatic = simulatedMass(*b) == 0;
  b->mass = mass;
  // Becoming static or dynamic changes the body's filters and lists, so it goes back in afresh.
  bool reinsert = b->enabled && wasStatic != (simulatedMass(*b) == 0);
  if (reinsert) s.world.removeRigidBody(b);
  s.applyMass(*b);
  if (reinsert) s.insert(*b);
}

void PhysicsWorld::setCapsuleRadius(BodyId id, int shapeIndex, float radius) {
  Impl& s = *impl_;
  Body* b = s.find(id);
  if (!b || shapeIndex < 0 || size_t(shapeIndex) >= b->shapes.size()) return;
  ShapeDesc& shape = b->shapes[size_t(shapeIndex)];
  if (!hasRadius(shape.kind)) return;
  shape.radius = radius;
  // Out of the world while the shape changes, so no pair keeps the old one.
  if (b->enabled) s.world.removeRigidBody(b);
  s.applyGeometry(*b, buildGeometry(b->shapes));
  if (b->enabled) s.insert(*b);
}

}  // namespace ballast::physics
