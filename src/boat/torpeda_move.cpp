#include "boat/torpeda_move.h"

#include <string>

#include "boat/button_manager.h"
#include "game/controllers.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The torpedo runs this far below the surface.
constexpr float kRunBelowSurface = 0.3f;
// Its body.
constexpr float kMass = 20, kDrag = 0.7f, kAngularDrag = 0.7f;
// A collar torpedo runs straight for longer, clear of its own boat.
constexpr double kCollarStraightRun = 1.2;
// Above this band under the running height the torpedo is pressed down harder.
constexpr float kPressBand = 0.05f, kPressFactor = 3;
// Attitude is corrected only between these read-back angles.
constexpr float kNoseLow = 270, kLevelHigh = 359.9f, kLevelLow = 0.1f, kNoseHigh = 45;
// The crew's efficiency change on a miss and on a hit.
constexpr float kMissEffect = -5, kHitEffect = 2;
// The blast is laid flat on the water and cleared after a while.
const Vec3 kBlastRotation(-90, 0, 0);
constexpr float kBlastLife = 5;
// The bubble trail surfaces this far behind the torpedo's centre, just above the sea so it is not hidden.
constexpr float kTrailBehind = 0.3f, kTrailAboveSea = 0.02f;
// The timer panel's arrows are found under this path.
constexpr const char* kTimerArrows = "Canvas/TimeImage/";
}  // namespace

void TorpedaMove::awake() {
  Scene& s = scene();
  torpTransform = &transform();
  torpAudio = gameObject().get<AudioSource>();
  deptMove = ButtonManager::highWater - kRunBelowSurface;
  if (Menu::numBoat == 3) {
    // hanging on a collar: it waits for the release, its shape no part of the boat's
    moveTorpPrem = false;
    setTrailShown(false);
    if (auto* c = gameObject().get<Collider>()) c->setEnabled(false);
  } else {
    addBody();
  }
  gameObject().setTag("Empty");
  forceUp = s.random().range(forceUpMin, forceUpMax);
  const double now = s.time().time;
  timeStart = now + lifeTime;
  targetAngle = ButtonManager::angleTorpMOve;
  timeDirect = now + timeDirect;
  if (GameObject* m = imageMap.get()) m->setActive(false);
  posOld = transform().position();
}

void TorpedaMove::addBody() {
  auto& rb = gameObject().add<Rigidbody>();
  rb.setMass(kMass);
  rb.setDrag(kDrag);
  rb.setAngularDrag(kAngularDrag);
  rb.setUseGravity(false);
  torpRigidbody = &rb;
}

void TorpedaMove::setTrailShown(bool shown) {
  if (GameObject* p = particle.get()) p->setActive(shown);
}

void TorpedaMove::addAnglei() { targetAngle = ButtonManager::angleTorpMOve; }

void TorpedaMove::addRigi() {
  if (moveTorpPrem) return;
  moveTorpPrem = true;
  setTrailShown(true);
  gameObject().setParent(nullptr, true);
  if (auto* c = gameObject().get<Collider>()) c->setEnabled(true);
  addBody();
  const double now = scene().time().time;
  timeStart = now + lifeTime;
  timeDirect = now + kCollarStraightRun;
  posOld = transform().position();
}

void TorpedaMove::update(float dt) {
  if (!moveTorpPrem) return;
  if (GameObject* v = vint.get()) v->transform().rotateLocal(Vec3(0, 0, 1), speedVint * dt);
  // the trail breaks the surface above the tail, however deep the torpedo still runs
  if (GameObject* p = particle.get()) {
    const Vec3 tail = transform().position() - transform().forward() * kTrailBehind;
    p->transform().setPosition(Vec3(tail.x, ButtonManager::highWater + kTrailAboveSea, tail.z));
  }
}

void TorpedaMove::fixedUpdate(float h) {
  if (!moveTorpPrem) return;
  Rigidbody* rb = torpRigidbody.get();
  if (!rb) return;
  if (GameObject* m = imageMap.get()) m->setActive(TactikMap::mapModeTactic);
  if (premSound) {
    premSound = false;
    if (AudioSource* a = torpAudio.get()) a->playOneShot(startClip);
    if (ButtonManager* bm = controller<ButtonManager>(scene())) bm->torpedaMove();
  }
  if (scene().time().time > timeDirect) {
    if (!premTorp) {
      premTorp = true;
      gameObject().setTag("Torpeda");
    }
    if (scene().time().time >= timeStart) {
      spend();
      return;
    }
    stabMove();
    rotateTorp();
    posNow = transform().position();
    speedTorp = glm::length(Vec2(posNow.x - posOld.x, posNow.z - posOld.z)) / h;
    posOld = posNow;
    if (speedTorp >= torpMax) return;
  }
  rb->addForce(transform().forward() * forceMotor);
}

void TorpedaMove::spend() {
  moveTorpPrem = false;
  strelkaDestr();
  if (ButtonManager* bm = controller<ButtonManager>(scene())) bm->torpedaZero();
  Menu::baseEffect = kMissEffect;
  if (Menu* menu = controller<Menu>(scene())) menu->addEffect();
  scene().destroy(gameObject());
}

void TorpedaMove::stabMove() {
  Rigidbody* rb = torpRigidbody.get();
  if (!rb) return;
  realDept = transform().position().y;
  if (realDept > deptMove - kPressBand) rb->addForce(Vec3(0, -kPressFactor * forceDown, 0));
  if (realDept < deptMove - deltaDept) rb->addForce(Vec3(0, forceUp, 0));
  if (realDept > deptMove + deltaDept) rb->addForce(Vec3(0, -forceDown, 0));
  const Vec3 e = transform().eulerAngles();
  angleX = e.x;
  angleZ = e.z;
  if (kNoseLow < angleZ && angleZ < kLevelHigh) rb->addRelativeTorque(Vec3(0, 0, forceStab));
  if (kLevelLow < angleZ && angleZ < kNoseHigh) rb->addRelativeTorque(Vec3(0, 0, -forceStab));
  if (kNoseLow < angleX && angleX < kLevelHigh) rb->addRelativeTorque(Vec3(forceStab, 0, 0));
  if (kLevelLow < angleX && angleX < kNoseHigh) rb->addRelativeTorque(Vec3(-forceStab, 0, 0));
}

void TorpedaMove::rotateTorp() {
  Rigidbody* rb = torpRigidbody.get();
  if (!rb) return;
  const Vec3 forward = transform().forward();
  angleCurrent = angleBetween(forward, Vec3(targetAngle.x, 0, targetAngle.z));
  cross = glm::cross(forward, targetAngle);
  forceRotateCurrent = cross.y > 0 ? rotateForce * angleCurrent / 180 : rotateForce * angleCurrent / -180;
  rb->addRelativeTorque(Vec3(0, forceRotateCurrent, 0));
}

void TorpedaMove::onContact(const ContactInfo& c) {
  if (!c.enter || !moveTorpPrem || !premTorp) return;
  // one blast, however many bodies it touched in this step
  moveTorpPrem = false;
  Scene& s = scene();
  if (ButtonManager* bm = controller<ButtonManager>(s)) bm->torpedaHit();
  Menu::baseEffect = kHitEffect;
  if (Menu* menu = controller<Menu>(s)) menu->addEffect();
  strelkaDestr();
  if (const GameObject* blast = hitWater.get()) {
    GameObject& b = s.instantiate(*blast, transform().position(), quatFromEuler(kBlastRotation));
    s.destroy(b, kBlastLife);
  }
  s.destroy(gameObject());
}

void TorpedaMove::strelkaDestr() {
  Scene& s = scene();
  if (GameObject* arrow = s.find(kTimerArrows + gameObject().name())) s.destroy(*arrow);
}

void TorpedaMove::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, TorpedaMove, TORPEDA_MOVE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, TorpedaMove, addAnglei, addRigi, stabMove, rotateTorp, strelkaDestr);
}

}  // namespace ballast
