#pragma once

#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/physics/physics_world.h"

namespace ballast {

class Rigidbody;
class Collider;

// The nearest hit of a ray cast through the scene.
struct RaycastHit {
  GameObject* object = nullptr;
  float distance = 0;
  Vec3 point{0.0f}, normal{0.0f}, velocity{0.0f};
};

// Keeps the physics world in step with the scene's rigid bodies and colliders.
class PhysicsSystem {
 public:
  PhysicsSystem();
  // The world the bodies live in.
  physics::PhysicsWorld& world() { return world_; }
  // A collider or rigid body came into the scene or changed: its body is (re)built before the next step.
  void markDirty(GameObject& o);
  // A collider or rigid body leaves the scene.
  void forget(Component& c);
  // Builds pending bodies and pushes moved objects into the world.
  void beforeStep();
  // Steps the world, writes the bodies' placements back and delivers the contacts.
  void step(float h);
  // The nearest hit within maxDistance, passing through trigger volumes and colliders that contain the origin.
  RaycastHit raycast(Vec3 origin, Vec3 dir, float maxDistance);
  // The body that carries an object's colliders, built on demand; -1 if none.
  physics::BodyId bodyOf(GameObject& o);
  // Removes every body (the scene is being torn down).
  void clear();

 private:
  struct Body {
    GameObject* owner = nullptr;
    Rigidbody* rigidbody = nullptr;  // the owner's, for dynamic and kinematic bodies
    physics::BodyId id = -1;
    unsigned long long syncedVersion = 0;
    bool enabled = true;
    bool dynamic = false;
  };
  static GameObject* bodyOwnerOf(GameObject& o);
  void build(GameObject& owner);
  void remove(GameObject* owner);
  void collectShapes(GameObject& owner, GameObject& at, std::vector<physics::ShapeDesc>& out, bool& trigger,
                     bool& switchedOff);
  GameObject* objectOf(uint64_t user) const;

  physics::PhysicsWorld world_;
  std::unordered_map<GameObject*, Body> bodies_;
  std::vector<GameObject*> dirty_;
  std::vector<physics::Contact> contactsCopy_;
};

}  // namespace ballast
