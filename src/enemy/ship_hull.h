#pragma once

#include <string>

#include "enemy/ship_kind.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class ParticleSystem;
class Registry;
class Rigidbody;

// The hull every ship shares: floating, levelling, thrust, the obstacle sweep and the distance check.
#define SHIP_HULL_FIELDS(X)                        \
  X(own, bool, alive, true)                        \
  X(own, float, xPos, 0)                           \
  X(own, float, zPos, 0)                           \
  X(own, float, deptY, 0)                          \
  X(own, float, waterHigh, 470)                    \
  X(own, float, deptTarget, 469.56f)               \
  X(own, float, deltaDept, 0.1f)                   \
  X(own, float, forceUp, 350)                      \
  X(own, float, forceDown, 350)                    \
  X(own, float, torqueStab, 500)                   \
  X(own, float, speedVint, 10)                     \
  X(own, float, maxForce, 2350)                    \
  X(own, float, targetForce, 0)                    \
  X(own, float, speedSheep, 0)                     \
  /* horizontal positions (x, 0, z) */             \
  X(own, Vec3, posNow, 0.0f)                       \
  X(own, Vec3, posOld, 0.0f)                       \
  /* Obstacle sweep. */                            \
  X(own, float, dist, 30)                          \
  X(own, float, dist1, 0)                          \
  X(own, float, distStop, 0)                       \
  X(own, float, distBack, 0)                       \
  X(own, float, speedRay, 250)                     \
  X(own, float, angleRay, 0)                       \
  X(own, float, distRay, 0)                        \
  X(own, double, timeRay, 0)                       \
  X(own, float, timeDirection, 1)                  \
  X(own, float, directionRotate, 0)                \
  X(own, float, speedRotate, 2600)                 \
  /* Distance to the own boat. */                  \
  X(own, double, timeStartPeriod, 0)               \
  X(own, float, delayPeriod, 10)                   \
  X(own, float, distPlayer, 0)                     \
  X(own, float, distDestroy, 750)                  \
  X(own, std::string, nameBoat)                    \
  /* Parts set with the template. */               \
  X(own, Ref<GameObject>, vint)                    \
  X(own, Ref<GameObject>, sled)                    \
  X(own, Ref<GameObject>, fog1)                    \
  X(own, Ref<GameObject>, rayObj)                  \
  X(own, Ref<GameObject>, rayObjekt)               \
  X(own, Ref<GameObject>, fire1)                   \
  X(own, Ref<GameObject>, fire2)                   \
  X(own, Ref<GameObject>, fire3)                   \
  /* Taken when the ship is created. */            \
  X(own, Ref<Transform>, sheepTr)                  \
  X(own, Ref<Rigidbody>, rigi)                     \
  X(own, Ref<Transform>, trVint)                   \
  X(own, Ref<Transform>, trSled)                   \
  X(own, Ref<Transform>, rayTransform)             \
  X(own, Ref<Transform>, rayObjektTr)              \
  X(own, Ref<ParticleSystem>, prSled)              \
  X(own, Ref<ParticleSystem>, fog1Part)            \
  X(own, Ref<AudioSource>, aus)                    \
  X(own, Ref<Transform>, goIgrokTr)

// Hit points, fires and the list a ship takes when it sinks.
#define SHIP_DAMAGE_FIELDS(X)                      \
  X(own, float, healt, 10000)                      \
  X(own, float, curHealt, 10000)                   \
  X(own, bool, demTerrain, false)                  \
  X(own, bool, premFire, false)                    \
  X(own, float, xMax, 10)                          \
  X(own, float, zMax, 55)                          \
  X(own, float, demX, 0)                           \
  X(own, float, demZ, 0)                           \
  X(own, float, speedDemage, 0.0003f)

// Base of the five ship behaviours: one hull, one damage model, set apart by their kind's table row.
class ShipHull : public Component {
 public:
  explicit ShipHull(const ShipKind& kind);
  // Ships have no frame work, only step work.
  bool hasUpdate() const override { return false; }
  // The merchant's step: hull, sweep, distance check while afloat, else the sinking.
  void fixedUpdate(float h) override;
  // Shells, torpedoes and land.
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(SHIP_HULL_FIELDS)
  BALLAST_DECLARE_FIELDS(SHIP_DAMAGE_FIELDS)

  // Holds the float height and levels the hull.
  void StablePosition1();
  // Sweeps the ray, chooses thrust and avoidance turn, applies them.
  void Obstacle_detection();
  // Measures the horizontal speed.
  void move();

  // Names the shared fields under a behaviour's class name.
  static void registerHull(Registry& r, std::string_view cls);

 protected:
  // The speed below which thrust is applied.
  virtual float speedCap() const = 0;
  // Runs after the forward thrust of a step with a clear way (the escorts' search).
  virtual void onClearWay() {}
  // Turns the propellers by one step.
  virtual void turnPropellers();
  // Stops the funnel smoke of a sinking ship and hides it once its last puff is gone.
  virtual void settleSmoke();
  // What the kind does besides the common credit when it is sunk.
  virtual void onSunk() {}

  // The set-up every kind shares: sound, fires, references, the list to come, the ray bands.
  void setUpHull();
  // Puts a ship made at the waterline straight at its draught, so it does not first bob down to it.
  void settleAtDraught();
  // Reads the position into xPos, deptY, zPos.
  void readPosition();
  // Keeps the wake at the water surface under the ship.
  void placeWake();
  // The 3D distance to the own boat, or the last one when there is no boat.
  float distanceToBoat() const;
  // The step of a ship no longer afloat: it settles with its list, or is pushed down onto land.
  void sinkingStep();
  // Game time now.
  double now() const;
  // Stops an effect's looping; the particles already out live on.
  static void stopLooping(ParticleSystem& ps);

  const ShipKind& kind_;

 private:
  bool rayPassesBoat(const GameObject& hit) const;
  void lightFires();
  void sink();
  void fireOut();
};

}  // namespace ballast

namespace ballast {

// A ship behaviour of one kind.
template <class Derived, const ShipKind& K>
class ShipOf : public ShipHull {
 public:
  ShipOf() : ShipHull(K) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ballast
