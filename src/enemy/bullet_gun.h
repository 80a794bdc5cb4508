#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class BoxCollider;
class Registry;
class Rigidbody;

// A gun shell's fields: speed, lifetime, its name, the splash and hit heights, its effects and sound.
#define BULLET_GUN_FIELDS(X)                       \
  X(own, float, speed_bullet, 50)                  \
  X(own, float, time_nowBul, 5)                    \
  X(own, double, time_startBul, 0)                 \
  X(own, std::string, nameObj)                     \
  X(own, float, high, 0)                           \
  X(own, float, high2, 0)                          \
  X(own, Ref<BoxCollider>, colider)                \
  X(own, bool, premVspesk, true)                   \
  X(own, Ref<GameObject>, WaterSprite)             \
  X(own, Ref<GameObject>, spriteWater)             \
  X(own, Ref<GameObject>, fire_guns)               \
  X(own, Ref<GameObject>, fire)                    \
  X(own, Ref<AudioSource>, shotSource)             \
  X(own, std::string, vsplesk, "splash")           \
  X(own, Ref<Transform>, transformBullet)

// A gun shell of either side: flies straight along its nose (the own shells drop a little), splashes once where
// it crosses the water, flashes where it strikes above the water, and is gone on any contact.
class BulletGun : public ComponentOf<BulletGun> {
 public:
  std::string_view className() const override { return "BulletGun"; }
  void start() override;
  void update(float dt) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(BULLET_GUN_FIELDS)

  // Switches the collider on, once the shell is clear of the muzzle.
  void OnCollider();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

  // The name of the enemy's shells, which fly without drop.
  static constexpr std::string_view kEnemyShell = "100";

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace ballast
