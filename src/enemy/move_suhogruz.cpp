#include "enemy/move_suhogruz.h"

#include <algorithm>

#include "boat/button_manager.h"
#include "maps/scenario.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The copy names whose draught differs, and the armed one.
constexpr std::string_view kDeepCargo = "suh1Pref(Clone)", kArmedCargo = "suh2Pref(Clone)";
// The gun fires at a surfaced boat nearer than this.
constexpr float kGunRange = 150;
// The aiming scatter in degrees is this over the distance...
constexpr float kScatterAtUnit = 60;
// ...but never wider than this, so a boat alongside does not spray bullets all round.
constexpr float kMaxScatter = 6;
}  // namespace

void MoveSuhogruz::registerIn(Registry& r) {
  registerHull(r, "MoveSuhogruz");
  BALLAST_REGISTER_FIELDS(r, MoveSuhogruz, MOVE_SUHOGRUZ_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, MoveSuhogruz, StablePosition1, Obstacle_detection, move);
}

bool MoveSuhogruz::armed() const { return nameBoat == kArmedCargo; }

void MoveSuhogruz::start() {
  setUpHull();
  nameBoat = gameObject().name();
  if (nameBoat == kDeepCargo) deptTarget = kDeepDraught;
  if (armed()) {
    deptTarget = kArmedDraught;
    stvolTr = stvol ? &stvol->transform() : nullptr;
    pointFireTr = pointFire ? &pointFire->transform() : nullptr;
  }
  maxSpeed = Scenario::speedConvoi;
  settleAtDraught();
}

void MoveSuhogruz::fixedUpdate(float h) {
  ShipHull::fixedUpdate(h);
  if (alive && armed() && ButtonManager::upPlayer && distPlayer < kGunRange) fireMachineGun();
}

void MoveSuhogruz::fireMachineGun() {
  const Transform* boat = goIgrokTr.get();
  if (!boat) return;
  const Vec3 target = boat->position();
  if (Transform* barrel = stvolTr.get()) barrel->setRotation(lookRotation(target - barrel->position()));
  if (timeStartMash >= now()) return;
  RandomSource& rnd = scene().random();
  const float d = std::min(kScatterAtUnit / distPlayer, kMaxScatter);
  dispersion = d;
  dispersion2 = d * 0.5f;
  disp_x = rnd.range(-d, d);
  disp_y = rnd.range(-dispersion2, dispersion2);
  disp_z = rnd.range(-dispersion2, dispersion2);
  if (Transform* muzzle = pointFireTr.get()) {
    muzzle->setRotation(lookRotation(target - muzzle->position()));
    if (const GameObject* bullet = mashBUllet.get())
      scene().instantiate(*bullet, muzzle->position(),
                          quatFromEuler(muzzle->eulerAngles() + Vec3(disp_x, disp_y, disp_z)));
  }
  timeStartMash = now() + deltaMash;
}

void MoveSuhogruz::onSunk() {
  if (!armed()) return;
  if (GameObject* f = fireMash.get()) f->setActive(false);
}

}  // namespace ballast
