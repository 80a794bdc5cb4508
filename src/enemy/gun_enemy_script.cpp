#include "enemy/gun_enemy_script.h"

#include <cmath>

#include "boat/button_manager.h"
#include "enemy/bullet_gun.h"
#include "maps/cam_move.h"
#include "platform/physics_system.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// A mount at or below this height belongs to a ship going down: its gun is silent.
constexpr float kSilentBelow = 470.3f;
// The mount traverses this many degrees a second.
constexpr float kTraverse = 5;
// The sight lies on the boat's line while this component of the cross product is smaller (about 0.6 degrees).
constexpr float kOnLine = 0.01f;
// The barrel aims this high above the boat's centre, and up to this far off it on x and z.
constexpr float kAimAbove = 0.15f, kAimSpread = 1;
// The muzzle flash lives this long; it is laid across the barrel.
constexpr float kFlashLife = 3, kFlashYaw = -90;
}  // namespace

void GunEnemyScript::start() {
  trGun = &transform();
  if (GameObject* o = stvol.get()) trStvol = &o->transform();
  if (GameObject* o = pointFire.get()) trPointFire = &o->transform();
  if (GameObject* o = rayObj.get()) rayObjektTr = &o->transform();
}

void GunEnemyScript::update(float dt) {
  if (!CamMove::premPlayer || !premGun || transform().position().y <= kSilentBelow) return;
  if (!ButtonManager::upPlayer) return;
  Transform* boat = ButtonManager::transformIgrok.get();
  Transform* sight = rayObjektTr.get();
  Transform* mount = trGun.get();
  if (!boat || !sight || !mount) return;
  const Vec3 at = mount->position(), target = boat->position();
  distPlayer = glm::length(at - target);
  // a boat right at the mount gives no direction to turn to
  if (distPlayer >= distFire || distPlayer <= 0) return;
  playerDirection = (at - target) / distPlayer;
  bash = glm::cross(sight->forward(), playerDirection);
  mount->rotateLocal(Vec3(0, 1, 0), dt * (bash.y >= 0 ? -kTraverse : kTraverse));
  const double now = scene().time().time;
  if (timeShot >= now || std::abs(bash.y) >= kOnLine) return;
  RandomSource& rnd = scene().random();
  const float r = rnd.range(-kAimSpread, kAimSpread);
  const Vec3 origin = sight->position(), along = sight->forward();
  if (Transform* barrel = trStvol.get()) barrel->lookAt(target + Vec3(r, kAimAbove, r));
  const RaycastHit hit = scene().physics().raycast(origin, along, dist);
  if (!hit.object || hit.object->tag() != "Enemy") fireGunShot();
  timeShot = now + delay + rnd.range(-delay / 3, delay / 3);
}

void GunEnemyScript::fireGunShot() {
  Transform* muzzle = trPointFire.get();
  if (!muzzle) return;
  const Vec3 e = muzzle->eulerAngles();
  if (GameObject* flash = fireGun.get()) {
    GameObject& f = scene().instantiate(*flash, muzzle->position(), quatFromEuler(Vec3(e.x, e.y + kFlashYaw, e.z)));
    scene().destroy(f, kFlashLife);
  }
  RandomSource& rnd = scene().random();
  dispersionX = rnd.range(-dispersion, dispersion);
  dispersionY = rnd.range(-dispersion, dispersion);
  dispersionZ = rnd.range(-dispersion, dispersion);
  if (GameObject* shell = prefFire.get()) {
    shot = &scene().instantiate(*shell, muzzle->position(),
                                quatFromEuler(Vec3(e.x + dispersionX, e.y + dispersionY, e.z + dispersionZ)));
    shot->setName(std::string(BulletGun::kEnemyShell));
  }
}

void GunEnemyScript::onTrigger(const ContactInfo& c) {
  if (c.enter && premGun && c.otherTag == "Gun") premGun = false;
}

void GunEnemyScript::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, GunEnemyScript, GUN_ENEMY_SCRIPT_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, GunEnemyScript, fireGunShot);
}

}  // namespace ballast
