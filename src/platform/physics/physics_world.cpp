#include "platform/physics/physics_world.h"

#include "platform/physics/world_internals.h"

namespace ballast::physics {
namespace {

const btVector3 kDefaultGravity(0, -9.81f, 0);

}  // namespace

void DampedWorld::integrateTransforms(btScalar h) {
  // Drag acts on the velocity the forces and contacts produced, before it moves the body.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    auto* b = static_cast<Body*>(m_nonStaticRigidBodies[i]);
    if (b->isStaticOrKinematicObject()) continue;
    b->setLinearVelocity(b->getLinearVelocity() / (1 + b->drag * h));
    b->setAngularVelocity(b->getAngularVelocity() / (1 + b->angularDrag * h));
  }
  btDiscreteDynamicsWorld::integrateTransforms(h);
}

PhysicsWorld::Impl::Impl() {
  world.setGravity(kDefaultGravity);
  // Static bodies sleep and keep their bounds; setTransform refreshes a moved one itself.
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& b : bodies)
    if (b && b->enabled) world.removeRigidBody(b.get());
}

Body* PhysicsWorld::Impl::find(BodyId id) const {
  if (id < 0 || size_t(id) >= bodies.size()) return nullptr;
  return bodies[size_t(id)].get();
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(glm::vec3 g) { impl_->world.setGravity(toBt(g)); }

void PhysicsWorld::step(float h) {
  Impl& s = *impl_;
  // Ids removed while the previous contacts were handled become reusable only now.
  s.freeIds.insert(s.freeIds.end(), s.releasedIds.begin(), s.releasedIds.end());
  s.releasedIds.clear();
  s.world.stepSimulation(h, 0, h);
  s.gatherContacts();
}

const std::vector<Contact>& PhysicsWorld::contacts() const { return impl_->contacts; }

int PhysicsWorld::bodyCount() const { return impl_->live; }

}  // namespace ballast::physics
