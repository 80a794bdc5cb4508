#include "enemy/bullet_gun.h"

#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/random_source.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The collider stays off this long so the shell clears its own gun.
constexpr float kColliderDelay = 0.08f;
// Each shell's speed is scattered by this share either way.
constexpr float kSpeedMin = 0.95f, kSpeedMax = 1.05f;
// The enemy's shells fly straight; the own boat's drop a fiftieth of their speed.
constexpr const char* kStraightShell = "100";
constexpr float kDropShare = 1.0f / 50;
// Splash and hit heights against the water, and how long the effects last.
constexpr float kSplashAbove = 0.01f, kHitAbove = -0.1f, kSplashLife = 2, kHitLife = 4;
}  // namespace

void BulletGun::start() {
  Scene& s = scene();
  colider = gameObject().get<BoxCollider>();
  if (BoxCollider* c = colider.get()) c->setEnabled(false);
  s.scheduler().invoke(*this, "OnCollider", kColliderDelay);
  shotSource = gameObject().get<AudioSource>();
  speed_bullet += static_cast<float>(ButtonManager::speedBullet);
  time_startBul = s.time().time + time_nowBul;
  speed_bullet *= s.random().range(kSpeedMin, kSpeedMax);
  high = ButtonManager::highWater + kSplashAbove;
  high2 = ButtonManager::highWater + kHitAbove;
  nameObj = gameObject().name();
}

void BulletGun::OnCollider() {
  if (BoxCollider* c = colider.get()) c->setEnabled(true);
}

void BulletGun::update(float) {
  Scene& s = scene();
  if (time_startBul < s.time().time) {
    s.destroy(gameObject());
    return;
  }
  // The body carries the shell, so its sweep finds a hull it would pass through between steps.
  Vec3 v = transform().forward() * speed_bullet;
  if (nameObj != kStraightShell) v -= transform().up() * speed_bullet * kDropShare;
  if (Rigidbody* b = gameObject().get<Rigidbody>()) b->setVelocity(v);
  const Vec3 at = transform().position();
  if (at.y < high && premVspesk) {
    if (const GameObject* splash = WaterSprite.get())
      s.destroy(s.instantiate(*splash, at, quatFromEuler(Vec3(-90, 0, 0))), kSplashLife);
    premVspesk = false;
    if (AudioSource* a = shotSource.get()) a->playOneShot(vsplesk);
  }
}

void BulletGun::onContact(const ContactInfo& c) {
  if (!c.enter) return;
  Scene& s = scene();
  const Vec3 at = transform().position();
  if (at.y > high2)
    if (const GameObject* hit = fire_guns.get()) s.destroy(s.instantiate(*hit, at, Quat(1, 0, 0, 0)), kHitLife);
  s.destroy(gameObject());
}

void BulletGun::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, BulletGun, BULLET_GUN_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, BulletGun, OnCollider);
}

}  // namespace ballast
