#include "enemy/bullet_gun.h"

#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The collider stays off this long, so the shell clears its own gun and ship.
constexpr float kColliderDelay = 0.08f;
// Each shell's speed is drawn within this share of its nominal speed.
constexpr float kSpeedMin = 0.95f, kSpeedMax = 1.05f;
// The splash lies just above the water line; hits above the line just under it flash.
constexpr float kSplashAbove = 0.01f, kHitBelow = 0.1f;
// The own shells sink along their own down direction at this fraction of their speed.
constexpr float kDropShare = 1.0f / 50;
// The splash and the hit flash live this long.
constexpr float kSplashLife = 2, kHitLife = 4;
const Vec3 kUpright(-90, 0, 0);
}  // namespace

void BulletGun::start() {
  colider = gameObject().get<BoxCollider>();
  if (BoxCollider* c = colider.get()) c->setEnabled(false);
  scene().scheduler().invoke(*this, "OnCollider", kColliderDelay);
  shotSource = gameObject().get<AudioSource>();
  speed_bullet += static_cast<float>(ButtonManager::speedBullet);
  time_startBul = scene().time().time + time_nowBul;
  speed_bullet *= scene().random().range(kSpeedMin, kSpeedMax);
  high = ButtonManager::highWater + kSplashAbove;
  high2 = ButtonManager::highWater - kHitBelow;
  nameObj = gameObject().name();
  transformBullet = &transform();
  body_ = gameObject().get<Rigidbody>();
}

void BulletGun::OnCollider() {
  if (BoxCollider* c = colider.get()) c->setEnabled(true);
}

void BulletGun::update(float) {
  if (time_startBul < scene().time().time) {
    scene().destroy(gameObject());
    return;
  }
  // The body carries the shell, so its sweep finds a hull it would pass between two steps.
  Vec3 velocity = transform().forward() * speed_bullet;
  if (nameObj != kEnemyShell) velocity -= transform().up() * (speed_bullet * kDropShare);
  if (body_) body_->setVelocity(velocity);
  const Vec3 at = transform().position();
  if (at.y >= high || !premVspesk) return;
  if (GameObject* splash = WaterSprite.get()) {
    // on the water line, wherever within the last frame the shell crossed it
    spriteWater = &scene().instantiate(*splash, Vec3(at.x, high, at.z), quatFromEuler(kUpright));
    scene().destroy(*spriteWater, kSplashLife);
  }
  premVspesk = false;
  if (AudioSource* s = shotSource.get()) s->playOneShot(vsplesk);
}

void BulletGun::onContact(const ContactInfo& c) {
  if (!c.enter) return;
  const Vec3 at = transform().position();
  if (at.y > high2) {
    if (GameObject* flash = fire_guns.get()) {
      fire = &scene().instantiate(*flash, at, Quat(1, 0, 0, 0));
      scene().destroy(*fire, kHitLife);
    }
  }
  scene().destroy(gameObject());
}

void BulletGun::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, BulletGun, BULLET_GUN_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, BulletGun, OnCollider);
}

}  // namespace ballast
