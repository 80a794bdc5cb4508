#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class Registry;
class Rigidbody;

// The fields of a running torpedo.
#define TORPEDA_MOVE_FIELDS(X)                                  \
  X(own, Ref<Transform>, torpTransform)                         \
  X(own, Ref<Rigidbody>, torpRigidbody)                         \
  /* Depth keeping: running height, dead band, forces. */       \
  X(own, float, deptMove, 0)                                    \
  X(own, float, deltaDept, 0.1f)                                \
  X(own, float, forceUpMin, 0.5f)                               \
  X(own, float, forceUpMax, 1.5f)                               \
  X(own, float, forceUp, 0)                                     \
  X(own, float, forceDown, 1)                                   \
  X(own, float, forceStab, 0.5f)                                \
  X(own, float, forceMotor, 40)                                 \
  /* Steering toward the ordered direction. */                  \
  X(own, float, rotateForce, 0.2f)                              \
  X(own, float, forceRotateCurrent, 0)                          \
  X(own, Vec3, targetAngle, 0, 0, 1)                            \
  X(own, float, angleCurrent, 0)                                \
  X(own, Vec3, cross, 0.0f)                                     \
  /* Lifetime and the straight unarmed run. */                  \
  X(own, float, lifeTime, 280)                                  \
  X(own, double, timeStart, 0)                                  \
  X(own, double, timeDirect, 0.5)                               \
  X(own, float, realDept, 0)                                    \
  X(own, float, angleX, 0)                                      \
  X(own, float, angleZ, 0)                                      \
  X(own, bool, premTorp, false)                                 \
  X(own, bool, moveTorpPrem, true)                              \
  X(own, bool, premSound, true)                                 \
  /* Speed measured over a step, and its limit. */              \
  X(own, Vec3, posOld, 0.0f)                                    \
  X(own, Vec3, posNow, 0.0f)                                    \
  X(own, float, speedTorp, 0)                                   \
  X(own, float, torpMax, 2.24f)                                 \
  /* Blast template, map marker, bubble trail, propeller. */    \
  X(own, Ref<GameObject>, hitWater)                             \
  X(own, Ref<GameObject>, imageMap)                             \
  X(own, Ref<GameObject>, particle)                             \
  X(own, Ref<GameObject>, vint)                                 \
  X(own, float, speedVint, 900)                                 \
  /* the launch clip and the source that plays it */            \
  X(own, std::string, startClip, "torpedo")                     \
  X(own, Ref<AudioSource>, torpAudio)

// A torpedo: a straight unarmed run, then armed, steering, holding its running depth until it strikes or is spent.
class TorpedaMove : public ComponentOf<TorpedaMove> {
 public:
  std::string_view className() const override { return "TorpedaMove"; }
  void awake() override;
  void update(float dt) override;
  void fixedUpdate(float h) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(TORPEDA_MOVE_FIELDS)

  // Takes the ordered direction from ButtonManager.angleTorpMOve.
  void addAnglei();
  // Lets a collar torpedo go: a body of its own, a longer straight run, off the collar.
  void addRigi();
  // Holds the running depth and keeps the torpedo level.
  void stabMove();
  // Turns toward the ordered direction.
  void rotateTorp();
  // Removes the torpedo's arrow from the timer panel.
  void strelkaDestr();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void addBody();
  void setTrailShown(bool shown);
  void spend();
};

}  // namespace ballast
