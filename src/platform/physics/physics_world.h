#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ballast::physics {

// Handle of a body in one world; -1 means none. Ids of removed bodies are reused only after the next step.
using BodyId = int32_t;

// The collider kinds a body can be built from.
enum class ShapeKind { Box, Sphere, Capsule, Heightfield };

// One collider of a body, placed in the body's frame.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere, capsule
  float height = 2.0f;          // capsule: total height along its local y, caps included
  // Heightfield: rows x cols samples, row-major, row = z index, col = x index, heights in world units.
  // Sample (row, col) sits at (col*cellSize, height, row*cellSize) in the body frame. The samples stay
  // owned by the caller and must outlive the body. Heights outside [minHeight, maxHeight] widen the range.
  int rows = 0, cols = 0;
  const float* samples = nullptr;
  float cellSize = 1;
  float minHeight = 0, maxHeight = 0;
};

// Everything needed to create a body.
struct BodyDesc {
  std::vector<ShapeDesc> shapes;  // one shape or a compound; a dynamic body's inertia comes from them
  float mass = 0;                 // 0: static (or kinematic if kinematic=true)
  bool kinematic = false;         // moved by setting its transform, pushes dynamic bodies
  bool trigger = false;           // reports overlaps, no collision response
  bool gravity = true;
  float drag = 0, angularDrag = 0.05f;  // per step v *= 1/(1+drag*h)
  bool continuous = false;              // swept each step so fast small projectiles do not tunnel
  bool touchless = false;               // meets nothing: no contacts, overlaps or ray hits (its colliders are off)
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  uint64_t user = 0;  // opaque owner id reported back in contacts and ray hits
};

// One touching pair of the last step, reported once with a < b.
struct Contact {
  BodyId a, b;
  uint64_t userA, userB;
  bool trigger;  // either body is a trigger
  bool began;    // first step of this pair touching (enter) rather than a continuing one (stay)
  glm::vec3 point;
};

// Result of a ray cast; velocity is the hit body's linear velocity.
struct RayHit {
  bool hit = false;
  BodyId body = -1;
  uint64_t user = 0;
  float distance = 0;
  glm::vec3 point{0}, normal{0}, velocity{0};
};

// Rigid-body world stepped at a fixed step; positions and rotations are those of the body's own frame.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Sets the gravity of every body that has gravity enabled; default (0,-9.81,0).
  void setGravity(glm::vec3 g);
  // Creates a body and returns its id.
  BodyId addBody(const BodyDesc& d);
  // Destroys a body; unknown or already removed ids are ignored, so it is safe while handling contacts().
  void removeBody(BodyId id);
  // Teleports a body (any kind); for a kinematic body the move also sets the velocity it pushes with.
  void setTransform(BodyId id, glm::vec3 pos, glm::quat rot);
  // World position of the body's frame.
  glm::vec3 position(BodyId id) const;
  // World rotation of the body's frame.
  glm::quat rotation(BodyId id) const;
  // Linear velocity of the body's centre of mass.
  glm::vec3 velocity(BodyId id) const;
  // Sets the linear velocity of the body's centre of mass.
  void setVelocity(BodyId id, glm::vec3 v);
  // Angular velocity in world space, radians per second.
  glm::vec3 angularVelocity(BodyId id) const;
  // Sets the angular velocity in world space, radians per second.
  void setAngularVelocity(BodyId id, glm::vec3 w);
  // Changes the mass, scaling the inertia derived from the shapes; 0 makes a non-kinematic body static.
  void setMass(BodyId id, float mass);
  // Linear drag: per step v *= 1/(1+drag*h).
  void setDrag(BodyId id, float drag);
  // Angular drag: per step w *= 1/(1+angularDrag*h).
  void setAngularDrag(BodyId id, float angularDrag);
  // Switches the world's gravity on or off for one body.
  void setGravityEnabled(BodyId id, bool on);
  // Disabled bodies keep their state but neither collide, move nor report.
  void setEnabled(BodyId id, bool on);
  // Changes the radius of a capsule or sphere shape, keeping a capsule's total height.
  void setCapsuleRadius(BodyId id, int shapeIndex, float radius);
  // Adds a world-space force at the centre of mass, applied over the next step.
  void addForce(BodyId id, glm::vec3 worldForce);
  // Adds a world-space torque, applied over the next step.
  void addTorque(BodyId id, glm::vec3 worldTorque);
  // Advances exactly one step of h seconds, then clears the forces and torques.
  void step(float h);
  // Every touching pair of the last step, triggers included.
  const std::vector<Contact>& contacts() const;
  // Nearest hit along dir within maxDistance; colliders containing the origin and triggers are passed through.
  RayHit rayCast(glm::vec3 origin, glm::vec3 dir, float maxDistance) const;
  // Number of live bodies, enabled or not.
  int bodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ballast::physics
