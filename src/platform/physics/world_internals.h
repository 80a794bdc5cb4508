#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/physics/physics_world.h"

namespace ballast::physics {

// glm vector to Bullet.
inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
// glm rotation to Bullet.
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// Bullet vector to glm.
inline glm::vec3 toGlm(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
// Bullet rotation to glm.
inline glm::quat toGlm(const btQuaternion& q) {
  return {float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}

// Length between the centres of a capsule's caps, as Bullet measures it.
inline float capsuleSpan(const ShapeDesc& s) { return std::max(0.0f, s.height - 2 * s.radius); }

// Inertia of a unit mass whose colliders have no volume (none, or only heightfields).
inline const btVector3 kInertiaWithoutVolume(1, 1, 1);

// The Bullet shapes of one body, with where its centre of mass frame sits in the body's frame.
struct Geometry {
  std::vector<std::unique_ptr<btCollisionShape>> parts;  // the colliders; a compound, if any, is last
  btCollisionShape* root = nullptr;                      // what the rigid body collides with
  btTransform centreOfMass = btTransform::getIdentity();  // Bullet's body pose in the body frame
  btVector3 inertiaPerMass = kInertiaWithoutVolume;       // principal inertia of a unit mass
  float innerRadius = 0;                                  // the smallest collider's inscribed radius
};

// Builds the shapes of a body: one collider is used directly, several make a compound about their
// centre of mass with principal axes.
Geometry buildGeometry(const std::vector<ShapeDesc>& shapes);
// Whether a point in a collider's own frame lies inside it; surfaces (heightfields) contain nothing.
bool containsPoint(const btCollisionShape& shape, const btVector3& local);

// Volume of one collider (zero for a heightfield).
float shapeVolume(const ShapeDesc& s);
// Principal moments of a unit mass filling one collider, about its centre in its own axes
// (kInertiaWithoutVolume for a heightfield).
btVector3 unitInertia(const ShapeDesc& s);
// Centre of mass and principal axes of colliders of uniform density placed at frames; the inertia is
// per unit of total mass. Without any volume the frame is the identity.
void principalFrame(const std::vector<ShapeDesc>& shapes, const std::vector<btTransform>& frames,
                    btTransform& frame, btVector3& inertiaPerMass);

// A rigid body with the settings Bullet does not keep for us.
struct Body final : btRigidBody {
  explicit Body(const btRigidBodyConstructionInfo& info) : btRigidBody(info) {}

  BodyId id = -1;
  uint64_t user = 0;
  float mass = 0;
  float drag = 0, angularDrag = 0;
  bool kinematic = false, trigger = false, continuous = false, gravity = true, enabled = true;
  bool touchless = false;
  std::vector<ShapeDesc> shapes;
  Geometry geometry;
  btTransform fromCentre = btTransform::getIdentity();  // inverse of geometry.centreOfMass
  bool offset = false;                                  // the centre of mass frame is not the body frame

  // Pose of the body's own frame in the world.
  btTransform framePose() const {
    return offset ? getWorldTransform() * fromCentre : getWorldTransform();
  }
};

// Dynamics world that applies the game's drag between velocity and position integration.
class DampedWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Contacts Bullet predicted for swept bodies this step; they are not in the dispatcher.
  const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const {
    return m_predictiveManifolds;
  }

 protected:
  void integrateTransforms(btScalar h) override;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DampedWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<Body>> bodies;  // by id; null where free
  std::vector<BodyId> freeIds;                // ready for reuse
  std::vector<BodyId> releasedIds;            // removed since the last step; contacts may still name them
  int live = 0;

  std::vector<Contact> contacts;
  std::vector<uint64_t> touching, touchingBefore;  // sorted pair keys of this and the previous step

  // The live body with this id, or null.
  Body* find(BodyId id) const;
  // Puts a body into the Bullet world with the filters and activation its kind needs.
  void insert(Body& b);
  // Installs a body's geometry, mass and sweep settings, keeping its frame where it is.
  void applyGeometry(Body& b, Geometry g);
  // Sets Bullet's mass properties from the body's mass and geometry.
  void applyMass(Body& b);
  // Gives the body the world's gravity or none, as its switch says.
  void applyGravitySwitch(Body& b);
  // Rebuilds the contact list from the step's manifolds.
  void gatherContacts();
  // Adds a manifold's pair to the contact list if it has points.
  void addManifold(const btPersistentManifold& m);
};

}  // namespace ballast::physics
