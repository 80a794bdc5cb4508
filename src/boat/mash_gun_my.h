#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class Rigidbody;

// The own machine gun's bullet: its speed and life, the water line, the effects it leaves, and its two one-shots.
#define MASH_GUN_MY_FIELDS(X)                  \
  X(own, float, speed_bullet, 20)              \
  X(own, float, time_nowBul, 5)                \
  X(own, double, time_startBul, 0)             \
  X(own, Ref<Rigidbody>, rigPul)               \
  X(own, float, lineWater, 0)                  \
  X(own, Ref<GameObject>, WaterSprite)         \
  X(own, Ref<GameObject>, hitMash)             \
  X(own, bool, premVspesk, true)               \
  X(own, bool, premDemage, true)

// A bullet of the own machine gun: flies along its own up axis, splashes once where it enters the water, and
// sparks and is gone on its first contact.
class MashGunMy : public ComponentOf<MashGunMy> {
 public:
  std::string_view className() const override { return "MashGunMy"; }
  void start() override;
  void fixedUpdate(float h) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(MASH_GUN_MY_FIELDS)

  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
