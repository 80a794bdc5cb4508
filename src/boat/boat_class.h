#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class Registry;

// The numbers that tell one boat class from another.
struct BoatClassParams {
  int numBoat;
  float standartDept, periscopeDept;
  float powerMotor, powerRotate;
  float trigerDept;
  float maxSpeed, maxUnderSpeed;
  float maxDept;
  float healt, helm, motor;
  int torp;
  float speedVint;
  float speedCharge;
  bool twoTubes;       // torpedoes for a second tube
  float vint1Turn, vint2Turn;  // propeller turning directions (+1, -1; 0: no second propeller)
};

// The boat-class component of the own boat: fills the own-boat state, turns the propellers, takes hull contacts.
class BoatClass : public Component {
 public:
  explicit BoatClass(const BoatClassParams& p);
  void start() override;
  void update(float dt) override;
  void onContact(const ContactInfo& c) override;
  void remapReferences(const ObjectMap& m) override;

  Ref<GameObject> scriptObj;
  float standartDept, periscopeDept, powerMotor, powerRotate, trigerDept, maxSpeed, maxUnderSpeed, maxDept;
  float healt;
  float demage = 0;
  float helm, motor;
  int torp;
  Ref<GameObject> vint1, vint2;
  Ref<Transform> trVint1, trVint2;
  float speedVint;
  float rotCur = 0;
  Ref<AudioSource> mashHit;
  std::string hitMashGun = "hit";
  Ref<GameObject> motorObj;
  Ref<AudioSource> motSound;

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

// Class values of the five boats, by class number 1..5.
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
