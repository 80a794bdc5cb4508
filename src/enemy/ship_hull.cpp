/*
 * Sets a ship up and runs its physics step. setUpHull finds the parts and works out the ray bands
 * that later steps rely on. Each step reads the position first; a ship no longer alive then goes
 * only to sinkingStep, while one afloat holds its height, lets the obstacle sweep drive it and
 * checks its distance to the boat from time to time.
 */
#include "enemy/ship_hull.h"

#include <glm/geometric.hpp>

#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/registry.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The distance bands of the obstacle ray, as parts of its length.
constexpr float kStopPart = 0.5f, kNearDivisor = 1.3f, kBackDivisor = 2.7f;
// The wake rides this far above the water surface.
constexpr float kWakeLift = 0.01f;
}  // namespace

// The kind's row replaces the field defaults, so a minesweeper starts with forceUp 100, not 350.
ShipHull::ShipHull(const ShipKind& k)
    : deptTarget(k.deptTarget),
      forceUp(k.forceUp),
      forceDown(k.forceDown),
      torqueStab(k.torqueStab),
      speedVint(k.speedVint),
      maxForce(k.maxForce),
      speedRotate(k.speedRotate),
      healt(k.healt),
      curHealt(k.healt),
      speedDemage(k.speedDemage),
      kind_(k) {}

void ShipHull::registerHull(Registry& r, std::string_view cls) {
  BALLAST_REGISTER_FIELDS_AS(r, ShipHull, cls, SHIP_HULL_FIELDS);
  BALLAST_REGISTER_FIELDS_AS(r, ShipHull, cls, SHIP_DAMAGE_FIELDS);
}

double ShipHull::now() const { return scene().time().time; }

void ShipHull::setUpHull() {
  waterHigh = kWaterLevel;
  // Goes back to the kind's value, so a ship with its own draught must set it after setUpHull and
  // before settleAtDraught.
  deptTarget = kind_.deptTarget;
  aus = gameObject().get<AudioSource>();
  for (GameObject* f : {fire1.get(), fire2.get(), fire3.get()})
    if (f) f->setActive(false);
  curHealt = healt;
  rayTransform = rayObj ? &rayObj->transform() : nullptr;
  sheepTr = &transform();
  rigi = gameObject().get<Rigidbody>();
  trVint = vint ? &vint->transform() : nullptr;
  trSled = sled ? &sled->transform() : nullptr;
  RandomSource& rnd = scene().random();
  // The list is drawn once, so a sinking ship leans steadily toward one pose, by default up to 10
  // degrees about x and 55 about z.
  demX = rnd.range(-xMax, xMax);
  demZ = rnd.range(-zMax, zMax);
  prSled = sled ? sled->getInChildren<ParticleSystem>() : nullptr;
  fog1Part = fog1 ? fog1->get<ParticleSystem>() : nullptr;
  rayObjektTr = rayObjekt ? &rayObjekt->transform() : nullptr;
  // With dist 30, distStop is 15, dist1 about 23.1 and distBack about 11.1.
  distStop = dist * kStopPart;
  dist1 = dist / kNearDivisor;
  distBack = dist / kBackDivisor;
}

void ShipHull::settleAtDraught() {
  Vec3 p = transform().position();
  p.y = deptTarget;
  transform().setPosition(p);
  deptY = deptTarget;
}

void ShipHull::readPosition() {
  const Vec3 p = transform().position();
  xPos = p.x;
  deptY = p.y;
  zPos = p.z;
}

void ShipHull::turnPropellers() {
  if (Transform* t = trVint.get()) t->rotateLocal(Vec3(0, 0, 1), speedVint);
}

void ShipHull::placeWake() {
  if (Transform* t = trSled.get()) t->setPosition(Vec3(xPos, waterHigh + kWakeLift, zPos));
}

float ShipHull::distanceToBoat() const {
  const Transform* boat = goIgrokTr.get();
  return boat ? glm::distance(boat->position(), transform().position()) : distPlayer;
}

void ShipHull::fixedUpdate(float) {
  readPosition();
  if (!alive) {
    sinkingStep();
    return;
  }
  turnPropellers();
  placeWake();
  StablePosition1();
  Obstacle_detection();
  if (timeStartPeriod < now()) {
    goIgrokTr = ButtonManager::transformIgrok.get();
    // Without a boat there is nothing to be far from.
    if (goIgrokTr) {
      distPlayer = distanceToBoat();
      if (distPlayer > distDestroy) scene().destroy(gameObject());
    }
    timeStartPeriod = now() + delayPeriod;
  }
}

void ShipHull::StablePosition1() {
  Rigidbody* rb = rigi.get();
  if (!rb) return;
  if (deptY < deptTarget - deltaDept) rb->addRelativeForce(Vec3(0, forceUp, 0));
  if (deptY > deptTarget + deltaDept) rb->addRelativeForce(Vec3(0, -forceDown, 0));
  // Roll against the forward axis, pitch against the right axis, each back toward level.
  const Vec3 e = transform().eulerAngles();
  // Euler angles run from 0 to 360, so a tilt of -10 reads 350 and gets positive torque, while 10
  // gets negative. Within 0.1 degrees of level no torque is applied.
  auto level = [&](float angle, Vec3 axis) {
    if (angle > 270 && angle < 359.9f) rb->addRelativeTorque(axis * torqueStab);
    if (angle > 0.1f && angle < 90) rb->addRelativeTorque(axis * -torqueStab);
  };
  level(e.z, Vec3(0, 0, 1));
  level(e.x, Vec3(1, 0, 0));
}

void ShipHull::move() {
  // Height is left out so that bobbing does not count as speed. The division assumes one call per
  // physics step: 0.0105 units in 0.02 s gives 0.525.
  const Vec3 p = transform().position();
  posNow = Vec3(p.x, 0, p.z);
  speedSheep = glm::length(posNow - posOld) / scene().time().fixedDeltaTime;
  posOld = posNow;
}

}  // namespace ballast
