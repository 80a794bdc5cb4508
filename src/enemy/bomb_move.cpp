#include "enemy/bomb_move.h"

#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/field_text.h"
#include "platform/mesh.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The capsule at rest, and widened into the blast volume.
constexpr float kRestRadius = 0.012f, kBlastRadius = 0.07f;
// A charge that has not burst by this height bursts here.
constexpr float kFloor = 440;
// The set height is missed by up to this much either way.
constexpr float kFuseSpread = 1;
// Sound levels: the source at rest and bursting, in the water; the one-shots' scales.
constexpr float kRestVolume = 0.8f, kWaterVolume = 0.6f, kSplashScale = 1, kBurstScale = 2;
// The clean-ups run this long after the splash and the burst; the effects and the blast volume then last this long.
constexpr float kSplashCleanup = 0.1f, kBurstCleanup = 0.1f, kBlastAfter = 0.3f;
constexpr float kEffectLife = 1, kBlastLife = 3;
// The water boils over a burst this long, however deep it was.
constexpr float kBoilLife = 3;
// The splash stands upright on the water.
const Vec3 kUpright(-90, 0, 0);
}  // namespace

void BombMove::start() {
  thisTransform = &transform();
  thisRigi = gameObject().get<Rigidbody>();
  meshBomb = gameObject().getInChildren<MeshRenderer>();
  if (MeshRenderer* m = meshBomb.get()) m->visible = true;
  if (Rigidbody* b = thisRigi.get()) {
    b->setDrag(dragUp);
    b->setMass(massBomb);
  }
  nameBomb = gameObject().name();
  // An unreadable name sets no height: the charge then sinks to the floor.
  const int setHeight = parseInt(nameBomb).value_or(0);
  deptBang = static_cast<float>(setHeight) + scene().random().range(-kFuseSpread, kFuseSpread);
  sound1 = gameObject().get<AudioSource>();
  if (AudioSource* s = sound1.get()) {
    s->volume = kRestVolume;
    s->loop = false;
  }
  colBomb = gameObject().get<CapsuleCollider>();
  if (CapsuleCollider* c = colBomb.get()) c->setRadius(kRestRadius);
}

void BombMove::fixedUpdate(float) {
  const Vec3 at = transform().position();
  if (under) {
    realDept = at.y;
    if ((at.y < kFloor || at.y < deptBang) && !underHit) explode();
    return;
  }
  if (at.y >= deptWater) return;
  if (AudioSource* s = sound1.get()) {
    s->volume = kWaterVolume;
    s->playOneShot(plesk, kSplashScale);
  }
  if (GameObject* splash = vspl.get()) {
    vspleskBomb = &scene().instantiate(*splash, Vec3(at.x, deptWater, at.z), quatFromEuler(kUpright));
    scene().scheduler().invoke(*this, "destrVsplesk", kSplashCleanup);
  }
  if (Rigidbody* b = thisRigi.get()) b->setDrag(dragWater);
  under = true;
}

void BombMove::onContact(const ContactInfo& c) {
  if (c.enter && under && !underHit) explode();
}

void BombMove::explode() {
  if (AudioSource* s = sound1.get()) {
    s->volume = kRestVolume;
    s->playOneShot(hitSound, kBurstScale);
  }
  const Vec3 at = transform().position();
  if (GameObject* burst = hitBomb.get()) BombHit = &scene().instantiate(*burst, at, Quat(1, 0, 0, 0));
  if (GameObject* boil = boilBomb.get())
    scene().destroy(scene().instantiate(*boil, Vec3(at.x, deptWater, at.z), quatFromEuler(kUpright)), kBoilLife);
  scene().scheduler().invoke(*this, "destrHitBomb", kBurstCleanup);
  scene().scheduler().invoke(*this, "destrBomb", kBlastAfter);
  underHit = true;
}

void BombMove::destrVsplesk() {
  if (GameObject* s = vspleskBomb.get()) scene().destroy(*s, kEffectLife);
}

void BombMove::destrHitBomb() {
  if (GameObject* b = BombHit.get()) scene().destroy(*b, kEffectLife);
}

void BombMove::destrBomb() {
  if (MeshRenderer* m = meshBomb.get()) m->visible = false;
  if (CapsuleCollider* c = colBomb.get()) c->setRadius(kBlastRadius);
  scene().destroy(gameObject(), kBlastLife);
}

void BombMove::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, BombMove, BOMB_MOVE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, BombMove, destrVsplesk, destrHitBomb, destrBomb);
}

}  // namespace ballast
