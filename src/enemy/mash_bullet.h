#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

// A machine-gun bullet's fields: speed, lifetime, the water line, its splash and hit effects.
#define MASH_BULLET_FIELDS(X)                  \
  X(own, float, speed_bullet, 20)              \
  X(own, float, time_nowBul, 5)                \
  X(own, double, time_startBul, 0)             \
  X(own, float, lineWater, 0)                  \
  X(own, Ref<GameObject>, WaterSprite)         \
  X(own, Ref<GameObject>, hitMash)             \
  X(own, bool, premVspesk, true)               \
  X(own, bool, premDemage, true)

// A machine-gun bullet of an aircraft or a ship (tag "mashBul"): flies straight, splashes once, hits once.
class MashBullet : public ComponentOf<MashBullet> {
 public:
  std::string_view className() const override { return "MashBullet"; }
  void start() override;
  void fixedUpdate(float h) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(MASH_BULLET_FIELDS)

  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
