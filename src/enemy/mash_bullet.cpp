#include "enemy/mash_bullet.h"

#include "boat/button_manager.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Each bullet's speed is the base times a draw in this range.
constexpr float kSpeedMin = 0.85f, kSpeedMax = 1.12f;
// The splash and the hit effect live this long.
constexpr float kEffectLife = 2;
}  // namespace

void MashBullet::start() {
  time_startBul = scene().time().time + time_nowBul;
  speed_bullet *= scene().random().range(kSpeedMin, kSpeedMax);
  lineWater = ButtonManager::highWater;
}

void MashBullet::fixedUpdate(float) {
  if (time_startBul < scene().time().time) {
    scene().destroy(gameObject());
    return;
  }
  // The body carries the bullet, so its sweep finds the hull it would pass through in one step.
  if (Rigidbody* b = gameObject().get<Rigidbody>()) b->setVelocity(transform().forward() * speed_bullet);
  const Vec3 at = transform().position();
  if (at.y < lineWater && premVspesk) {
    if (GameObject* splash = WaterSprite.get()) {
      GameObject& s = scene().instantiate(*splash, Vec3(at.x, lineWater, at.z), quatFromEuler(Vec3(-90, 0, 0)));
      scene().destroy(s, kEffectLife);
    }
    premVspesk = false;
  }
}

void MashBullet::onContact(const ContactInfo&) {
  if (!premDemage) return;
  if (GameObject* hit = hitMash.get()) {
    GameObject& h = scene().instantiate(*hit, transform().position(), quatFromEuler(Vec3(-90, 0, 0)));
    scene().destroy(h, kEffectLife);
  }
  premVspesk = false;
  premDemage = false;
  scene().destroy(gameObject());
}

void MashBullet::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, MashBullet, MASH_BULLET_FIELDS); }

}  // namespace ballast
