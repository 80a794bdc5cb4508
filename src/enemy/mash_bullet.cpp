#include "enemy/mash_bullet.h"

#include "boat/button_manager.h"
#include "platform/registry.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Each bullet flies a little faster or slower than the next.
constexpr float kSpeedLow = 0.85f, kSpeedHigh = 1.12f;
// Splashes and hit puffs face up and last this long.
const Vec3 kEffectTurn(-90, 0, 0);
constexpr float kEffectLife = 2;
}  // namespace

void MashBullet::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, MashBullet, MASH_BULLET_FIELDS); }

void MashBullet::start() {
  time_startBul = scene().time().time + time_nowBul;
  speed_bullet *= scene().random().range(kSpeedLow, kSpeedHigh);
  lineWater = ButtonManager::highWater;
  body_ = gameObject().get<Rigidbody>();
}

void MashBullet::effectAt(const GameObject* effect, Vec3 at) {
  if (!effect) return;
  scene().destroy(scene().instantiate(*effect, at, quatFromEuler(kEffectTurn)), kEffectLife);
}

void MashBullet::fixedUpdate(float h) {
  if (time_startBul < scene().time().time) scene().destroy(gameObject());
  Transform& t = transform();
  // with a body the flight is swept, so a bullet cannot slip through a thin hull between steps
  if (body_) body_->setVelocity(t.forward() * speed_bullet);
  else t.setPosition(t.position() + t.forward() * (speed_bullet * h));
  const Vec3 p = t.position();
  if (p.y < lineWater && premVspesk) {
    effectAt(WaterSprite.get(), Vec3(p.x, lineWater, p.z));
    premVspesk = false;
  }
}

void MashBullet::onContact(const ContactInfo&) {
  if (!premDemage) return;
  effectAt(hitMash.get(), transform().position());
  premVspesk = premDemage = false;
  scene().destroy(gameObject());
}

}  // namespace ballast
