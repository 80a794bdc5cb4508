#include <cmath>

#include "boat/button_manager.h"
#include "enemy/air_gotha2.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/physics_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The cruising band above the water, and the water line below which the aircraft has come down.
constexpr float kCruiseLow = 3, kCruiseHigh = 5, kWaterLine = 0.3f;
// Below the cruising height by more than this the aircraft climbs hard: nose up this much, pitch torque times five.
constexpr float kClimbMargin = 2, kClimbPitch = 7, kTrimPitch = 2, kClimbTorque = 5;
// Sight range shares by the boat's depth below the surface: under kShallow fully, under kMid half, under kDeep a
// quarter, deeper it is seen only from a unit away.
constexpr float kShallow = 0.32f, kMid = 0.9f, kDeep = 1.8f;
// The propeller turns this many degrees a second.
constexpr float kPropellerRate = 80;
// The gun fires while the boat lies within this many degrees of the nose.
constexpr float kGunArc = 25;
// The scatter of the bullets is this many degrees divided by the range.
constexpr float kScatter = 60;
// Bombs fall away at this world orientation; the release distance is drawn again after each.
const Vec3 kBombRelease(-40, 180, 0);
constexpr float kBombNear = 1, kBombFar = 4.5f;
// The terrain rays reach this far; what they meet is cleared by this much.
constexpr float kRayReach = 15, kRayClimb = 3;
// The turning effort is the base times a draw in this range at every check.
constexpr float kTurnMin = 0.1f, kTurnMax = 3;
// The water crash: the splash lives this long, the wreck this long; its drags grow by these factors.
constexpr float kSplashLife = 10, kWreckLife = 30, kWreckDrag = 90, kWreckAngularDrag = 10;

// An angle shifted by 180 and wrapped into 0..360, as the attitude holding reads it.
float shifted(float a) {
  const float s = a + 180;
  return s >= 360 ? s - 360 : s;
}
}  // namespace

void airGotha2::start() {
  RandomSource& rnd = scene().random();
  distance_detection = rnd.range(distance_detection_min, distance_detection_max);
  if (GameObject* f = fog.get()) {
    smoke = f->getInChildren<ParticleSystem>();
    if (ParticleSystem* p = smoke.get()) p->maxParticles = 0;
  }
  TimeSt = scene().time().time;
  body = gameObject().get<Rigidbody>();
  if (Rigidbody* b = body.get()) {
    b->setMass(massSheep);
    b->setDrag(dragSheep);
    b->setAngularDrag(anglDrag);
  }
  currentForceX = forceX;
  motorSound = gameObject().get<AudioSource>();
  if (AudioSource* s = motorSound.get()) {
    s->loop = true;
    s->play();
  }
  forceUp = rnd.range(forceUpMin, forceUpMax);
  distBomb = rnd.range(kBombNear, kBombFar);
  if (GameObject* icon = imageMap.get()) icon->setActive(false);
  permIgnor = rnd.range(0, 10) >= 5;
}

void airGotha2::fixedUpdate(float h) {
  const double now = scene().time().time;
  if (!findPlayer) {
    if (now > TimeSt + delay) {
      goIgrokTr = ButtonManager::transformIgrok.get();
      if (Transform* boat = goIgrokTr.get()) distPlayer = glm::length(transform().position() - boat->position());
      findPlayer = true;
      targetDeptMin = ButtonManager::highWater + kCruiseLow;
      targetDeptMax = ButtonManager::highWater + kCruiseHigh;
      highVsplesk = ButtonManager::highWater + kWaterLine;
    }
    return;
  }
  if (!premSheep) {
    if (GameObject* v = vint.get()) v->transform().rotateLocal(Vec3(0, 0, 1), kPropellerRate * h);
    StablePosition();
  }
  if (Rigidbody* b = body.get()) {
    b->addRelativeForce(Vec3(0, 0, forceMotorCurrent * h));
    b->addRelativeTorque(Vec3(0, -forceRotateCurent, 0));
  }
  levelWater();
  if (GameObject* icon = imageMap.get()) icon->setActive(TactikMap::mapModeTactic);
  if (demageAirPl) return;
  if (timeStartPeriod < now) {
    atackModePlayer();
    RandomSource& rnd = scene().random();
    targetDeptRs = rnd.range(targetDeptMin, targetDeptMax);
    forceRotate = forceTurn * rnd.range(kTurnMin, kTurnMax);
    timeStartPeriod = now + delayPeriod;
  }
  if (gameObject().isDestroyed()) return;
  if (atackMode) {
    flayStandart();
    turn();
    bomb();
  } else {
    forceRotateCurent = 0;
    targetAngle = 0;
    flayStandart();
  }
  rayCast();
}

void airGotha2::StablePosition() {
  Rigidbody* b = body.get();
  if (!b) return;
  const Vec3 e = transform().eulerAngles();
  angleZ = shifted(e.z);
  if (angleZ > 0 && angleZ < 180 - deltaAngle - targetAngle) b->addRelativeTorque(Vec3(0, 0, forceLR));
  if (angleZ < 359 && angleZ > deltaAngle + 180 - targetAngle) b->addRelativeTorque(Vec3(0, 0, -forceLR));
  angleX = shifted(e.x);
  if (angleX > 0 && angleX < 180 - deltaAngle - targetAngleX) b->addRelativeTorque(Vec3(currentForceX, 0, 0));
  if (angleX < 359 && angleX > deltaAngle + 180 - targetAngleX) b->addRelativeTorque(Vec3(-currentForceX, 0, 0));
}

void airGotha2::atackModePlayer() {
  Transform* boat = goIgrokTr.get();
  if (!boat) {
    atackMode = false;
    return;
  }
  distPlayer = glm::length(boat->position() - transform().position());
  const float d = ButtonManager::highWater - ButtonManager::currentDept;
  realDistDetection = d < kShallow ? distance_detection
                      : d < kMid   ? distance_detection * 0.5f
                      : d < kDeep  ? distance_detection * 0.25f
                                   : 1.0f;
  atackMode = distPlayer < realDistDetection;
  if (!atackMode && distPlayer > distanceDestroy) scene().destroy(gameObject());
}

void airGotha2::flayStandart() {
  const float y = transform().position().y;
  if (y < targetDeptRs - kClimbMargin) {
    targetAngleX = kClimbPitch;
    currentForceX = forceX * kClimbTorque;
    if (Rigidbody* b = body.get()) b->addRelativeForce(Vec3(0, forceUp, 0));
    return;
  }
  currentForceX = forceX;
  if (y < targetDeptRs) targetAngleX = kTrimPitch;
  if (y > targetDeptRs) targetAngleX = -kTrimPitch;
}

void airGotha2::turn() {
  if (ignor) {
    forceRotateCurent = 0;
    return;
  }
  Transform* boat = goIgrokTr.get();
  if (!boat) return;
  const Vec3 offset = transform().position() - boat->position();
  if (glm::length(offset) == 0) return;  // right over the boat: no direction to turn to
  playerDirection = glm::normalize(offset);
  const Vec3 nose = transform().forward();
  cross = glm::cross(nose, playerDirection);
  forceRotateCurent = cross.y > 0 ? forceRotate : -forceRotate;
  targetAngle = forceRotate * angle / (cross.y > 0 ? -3.0f : 3.0f);
  angle = 180 - angleBetween(nose, playerDirection);
  if (angle < kGunArc) pulemet();
}

void airGotha2::pulemet() {
  const double now = scene().time().time;
  GameObject* muzzle = pointFire.get();
  GameObject* bullet = mashBUllet.get();
  Transform* boat = goIgrokTr.get();
  if (timeStartMash >= now || !muzzle || !bullet || !boat || distPlayer <= 0) return;
  RandomSource& rnd = scene().random();
  const float d = kScatter / distPlayer;
  dispersion = d;
  dispersion2 = d * 0.5f;
  disp_x = rnd.range(-d, d);
  disp_y = rnd.range(-d * 0.5f, d * 0.5f);
  disp_z = rnd.range(-d * 0.5f, d * 0.5f);
  Transform& m = muzzle->transform();
  m.lookAt(boat->position());
  const Vec3 e = m.eulerAngles();
  scene().instantiate(*bullet, m.position(), quatFromEuler(Vec3(e.x + disp_x, e.y + disp_y, e.z + disp_z)));
  timeStartMash = now + deltaMash;
}

void airGotha2::bomb() {
  const double now = scene().time().time;
  Transform* boat = goIgrokTr.get();
  GameObject* release = pointBomb.get();
  GameObject* pref = airBombPref.get();
  if (!boat || !release || !pref || timeBomb >= now) return;
  const Vec3 a = transform().position(), b = boat->position();
  if (glm::length(Vec2(a.x - b.x, a.z - b.z)) >= distBomb) return;
  scene().instantiate(*pref, release->transform().position(), quatFromEuler(kBombRelease));
  timeBomb = now + timeDelayBomb;
  distBomb = scene().random().range(kBombNear, kBombFar);
}

void airGotha2::rayCast() {
  for (const Ref<GameObject>* origin : {&RayCastObj, &RayCastObj2}) {
    GameObject* o = origin->get();
    if (!o) continue;
    const RaycastHit hit = scene().physics().raycast(o->transform().position(), o->transform().forward(), kRayReach);
    if (hit.object && hit.object->tag() != "mashBul") targetDeptRs = transform().position().y + kRayClimb;
  }
}

void airGotha2::levelWater() {
  if (!premFsplesk || transform().position().y >= highVsplesk) return;
  const Vec3 at = transform().position();
  if (GameObject* splash = vspleskBig.get()) {
    GameObject& s = scene().instantiate(*splash, Vec3(at.x, ButtonManager::highWater - kWaterLine, at.z),
                                        quatFromEuler(Vec3(-90, 0, 0)));
    scene().destroy(s, kSplashLife);
  }
  forceMotorCurrent = 0;
  if (Rigidbody* b = body.get()) {
    b->setDrag(dragSheep * kWreckDrag);
    b->setAngularDrag(anglDrag * kWreckAngularDrag);
    b->setUseGravity(true);
  }
  forceRotate = 0;
  premFsplesk = false;
  if (ParticleSystem* p = smoke.get()) p->maxParticles = 0;
  demageAirPl = true;
  if (GameObject* v = vint.get()) v->setActive(false);
  if (GameObject* f = fogOnTube.get()) f->setActive(false);
  if (AudioSource* s = motorSound.get()) {
    s->loop = false;
    s->stop();
  }
  scene().destroy(gameObject(), kWreckLife);
  gameObject().setTag("Finish");
}

}  // namespace ballast
