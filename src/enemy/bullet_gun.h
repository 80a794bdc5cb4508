#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class BoxCollider;
class Registry;

// A gun's shell: its speed and life, the water heights it tests, its effects and sound.
#define BULLET_GUN_FIELDS(X)                    \
  X(own, float, speed_bullet, 50)               \
  X(own, float, time_nowBul, 5)                 \
  X(own, double, time_startBul, 0)              \
  X(own, std::string, nameObj)                  \
  X(own, float, high, 0)                        \
  X(own, float, high2, 0)                       \
  X(own, Ref<BoxCollider>, colider)             \
  X(own, bool, premVspesk, true)                \
  X(own, Ref<GameObject>, WaterSprite)          \
  X(own, Ref<GameObject>, fire_guns)            \
  X(own, Ref<AudioSource>, shotSource)          \
  X(own, std::string, vsplesk, "splash")

// A shell in flight: straight along its nose (own shells drop a little), one splash, a hit effect above the water.
class BulletGun : public ComponentOf<BulletGun> {
 public:
  std::string_view className() const override { return "BulletGun"; }
  void start() override;
  void update(float dt) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(BULLET_GUN_FIELDS)

  // Arms the collider once the shell is clear of the muzzle.
  void OnCollider();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
