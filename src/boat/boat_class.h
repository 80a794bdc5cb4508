#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class Registry;

// How a class launches its torpedoes.
enum class Launchers { oneTube, twoTubes, dropCollars };

// The numbers that tell one boat class from another.
struct BoatClassParams {
  float standartDept, periscopeDept;  // running and periscope heights, from the surface
  float powerMotor, powerRotate;
  float trigerDept;
  float maxSpeed, maxUnderSpeed;
  float maxDept;
  float healt, helm, motor;
  int torp;                 // torpedoes a tube
  float speedVint;          // propeller turning rate
  float speedCharge;        // battery charge per slow cycle
  Launchers launchers;
  float vint1Turn, vint2Turn;  // propeller turning directions (+1, -1; 0: no second propeller)
  float behindRig;             // the all-around view's distance behind the camera rig
};

// The class values of boat class numBoat (1 Sudak .. 5 AG); class 1 outside that range.
const BoatClassParams& boatClassParams(int numBoat);

// The fields of a boat-class component.
#define BOAT_CLASS_FIELDS(X)                                                   \
  X(own, Ref<GameObject>, scriptObj)                                           \
  X(own, float, standartDept)                                                  \
  X(own, float, periscopeDept)                                                 \
  X(own, float, powerMotor)                                                    \
  X(own, float, powerRotate)                                                   \
  X(own, float, trigerDept)                                                    \
  X(own, float, maxSpeed)                                                      \
  X(own, float, maxUnderSpeed)                                                 \
  X(own, float, maxDept)                                                       \
  X(own, float, healt)                                                         \
  X(own, float, demage, 0)                                                     \
  X(own, float, helm)                                                          \
  X(own, float, motor)                                                         \
  X(own, int, torp)                                                            \
  /* Propellers, their transforms, and how fast they turn. */                  \
  X(own, Ref<GameObject>, vint1)                                               \
  X(own, Ref<GameObject>, vint2)                                               \
  X(own, Ref<Transform>, trVint1)                                              \
  X(own, Ref<Transform>, trVint2)                                              \
  X(own, float, speedVint)                                                     \
  X(own, float, rotCur, 0)                                                     \
  /* The sound of machine-gun hits on the hull, and the engine's. */           \
  X(own, Ref<AudioSource>, mashHit)                                            \
  X(own, std::string, hitMashGun, "hit")                                       \
  X(own, Ref<GameObject>, motorObj)                                            \
  X(own, Ref<AudioSource>, motSound)

// The boat-class component of the own boat: fills the own-boat state, turns the propellers, takes hull contacts.
class BoatClass : public Component {
 public:
  explicit BoatClass(const BoatClassParams& p);
  void start() override;
  void update(float dt) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(BOAT_CLASS_FIELDS)

  // Names the fields of a boat class.
  template <class C>
  static void registerClass(Registry& r, std::string_view cls);

 protected:
  const BoatClassParams& params_;
};

// A boat-class component of one class.
template <class Derived, const BoatClassParams& P>
class BoatClassOf : public BoatClass {
 public:
  BoatClassOf() : BoatClass(P) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// Class values of the five boats.
extern const BoatClassParams kSudakParams, kMinogaParams, kKasatkaParams, kKarpParams, kAgParams;

// Class 1: Sudak, one tube.
class SudakMove : public BoatClassOf<SudakMove, kSudakParams> {
 public:
  std::string_view className() const override { return "SudakMove"; }
};
// Class 2: Minoga, two tubes.
class MinogaMove : public BoatClassOf<MinogaMove, kMinogaParams> {
 public:
  std::string_view className() const override { return "MinogaMove"; }
};
// Class 3: Kasatka, four drop collars.
class KasatkaMove : public BoatClassOf<KasatkaMove, kKasatkaParams> {
 public:
  std::string_view className() const override { return "KasatkaMove"; }
};
// Class 4: Karp, one tube, two propellers.
class KarpMove : public BoatClassOf<KarpMove, kKarpParams> {
 public:
  std::string_view className() const override { return "KarpMove"; }
};
// Class 5: AG, two tubes, two propellers.
class MoveAG : public BoatClassOf<MoveAG, kAgParams> {
 public:
  std::string_view className() const override { return "MoveAG"; }
};

// Names the fields of the five boat classes.
void registerBoatClasses(Registry& r);

}  // namespace ballast
