#include "boat/mash_gun_my.h"

#include "boat/button_manager.h"
#include "platform/random_source.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Each bullet's speed is the base times a draw in this range.
constexpr float kSpeedMin = 0.85f, kSpeedMax = 1.12f;
// The splash and the spark live this long; under water the bullet is braked this hard.
constexpr float kEffectLife = 2, kWaterDrag = 1;
}  // namespace

void MashGunMy::start() {
  Scene& s = scene();
  rigPul = gameObject().get<Rigidbody>();
  time_startBul = s.time().time + time_nowBul;
  speed_bullet *= s.random().range(kSpeedMin, kSpeedMax);
  lineWater = ButtonManager::highWater;
}

void MashGunMy::fixedUpdate(float) {
  Scene& s = scene();
  if (s.time().time > time_startBul) {
    s.destroy(gameObject());
    return;
  }
  // The body carries the bullet, so its sweep finds a hull it would pass through between steps.
  if (Rigidbody* b = rigPul.get()) b->setVelocity(transform().up() * speed_bullet);
  const Vec3 at = transform().position();
  if (at.y < lineWater && premVspesk) {
    if (const GameObject* splash = WaterSprite.get())
      s.destroy(s.instantiate(*splash, Vec3(at.x, lineWater, at.z), quatFromEuler(Vec3(-90, 0, 0))), kEffectLife);
    if (Rigidbody* b = rigPul.get()) b->setDrag(kWaterDrag);
    premVspesk = false;
  }
}

void MashGunMy::onContact(const ContactInfo& c) {
  if (!c.enter || !premDemage) return;
  premDemage = false;
  Scene& s = scene();
  if (const GameObject* hit = hitMash.get())
    s.destroy(s.instantiate(*hit, transform().position(), quatFromEuler(Vec3(-90, 0, 0))), kEffectLife);
  s.destroy(gameObject());
}

void MashGunMy::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, MashGunMy, MASH_GUN_MY_FIELDS); }

}  // namespace ballast
