#include "enemy/ship_hull.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// A sinking ship settles toward this height.
constexpr float kSeaBedHeight = 450;
// Its fires go out once its origin is below this height.
constexpr float kFiresDrown = 465;
// A ship on land is pushed down with this force.
constexpr float kGroundedPush = 100;
// The part of the list fraction by which the ship sinks each step.
constexpr float kSinkPart = 0.1f;
}  // namespace

void ShipHull::stopLooping(ParticleSystem& ps) {
  ps.looping = false;
  ps.stop();
}

void ShipHull::settleSmoke() {
  if (ParticleSystem* ps = fog1Part.get()) {
    stopLooping(*ps);
    if (!ps->isAlive()) ps->gameObject().setActive(false);
  }
}

void ShipHull::sinkingStep() {
  settleSmoke();
  if (ParticleSystem* ps = prSled.get()) {
    stopLooping(*ps);
    if (!ps->isAlive())
      if (GameObject* s = sled.get()) s->setActive(false);
  }
  if (demTerrain) {
    if (Rigidbody* rb = rigi.get()) rb->addRelativeForce(Vec3(0, -kGroundedPush, 0));
    return;
  }
  Transform& t = transform();
  const Vec3 e = t.localEulerAngles();
  t.setLocalRotation(slerp(t.localRotation(), quatFromEuler(Vec3(demX, e.y, demZ)), speedDemage));
  Vec3 p = t.position();
  p.y = lerp(p.y, kSeaBedHeight, speedDemage * kSinkPart);
  t.setPosition(p);
  if (p.y < kFiresDrown && !premFire) fireOut();
}

void ShipHull::fireOut() {
  for (GameObject* f : {fire1.get(), fire2.get(), fire3.get()})
    if (f) f->setActive(false);
  premFire = true;
}

}  // namespace ballast
