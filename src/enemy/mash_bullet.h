#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class Rigidbody;

// The fields of an enemy machine-gun bullet.
#define MASH_BULLET_FIELDS(X)                      \
  X(own, float, speed_bullet, 20)                  \
  X(own, float, time_nowBul, 5)                    \
  X(own, double, time_startBul, 0)                 \
  X(own, float, lineWater, 470)                    \
  X(own, Ref<GameObject>, WaterSprite)             \
  X(own, Ref<GameObject>, hitMash)                 \
  X(own, bool, premVspesk, true)                   \
  X(own, bool, premDemage, true)

// An enemy machine-gun bullet: flies straight along its forward, splashes once, bursts on what it hits.
class MashBullet : public ComponentOf<MashBullet> {
 public:
  std::string_view className() const override { return "MashBullet"; }
  // Its expiry, its own speed, the water line.
  void start() override;
  // Expires, flies on, splashes once where it goes under.
  void fixedUpdate(float h) override;
  // Bursts on the first body it meets.
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(MASH_BULLET_FIELDS)

  // Names the fields of this class.
  static void registerIn(Registry& r);

 private:
  void effectAt(const GameObject* effect, Vec3 at);
  Rigidbody* body_ = nullptr;  // its own body, taken at the start
};

}  // namespace ballast
