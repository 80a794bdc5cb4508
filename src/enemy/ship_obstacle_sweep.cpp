#include "enemy/ship_hull.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The ray pivot sweeps from this yaw to kSweepEnd and starts over.
constexpr float kSweepStart = 90, kSweepEnd = 270;
// Pivot yaws up to this point the ray to the ship's left of ahead.
constexpr float kSweepAhead = 180;
// Thrust on a hit: far, near, and astern when very near, as parts of full thrust.
constexpr float kFarThrust = 0.5f, kNearDivisor = 3, kAsternDivisor = -1.5f;
}  // namespace

bool ShipHull::rayPassesBoat(const GameObject& hit) const {
  return kind_.knowsBoatByName ? hit.name() == "player" : hit.compareTag("Player");
}

void ShipHull::Obstacle_detection() {
  if (Transform* pivot = rayTransform.get()) {
    pivot->rotateLocal(Vec3(0, 1, 0), speedRay * scene().time().fixedDeltaTime);
    angleRay = pivot->localEulerAngles().y;
    if (angleRay >= kSweepEnd) pivot->setLocalEulerAngles(Vec3(0, kSweepStart, 0));
  }
  if (const Transform* emitter = rayObjektTr.get()) {
    const RaycastHit hit = scene().physics().raycast(emitter->position(), emitter->forward(), dist);
    if (hit.object && !rayPassesBoat(*hit.object)) {
      distRay = hit.distance;
      timeRay = now();
      if (distRay > dist1) targetForce = maxForce * kFarThrust;
      if (distRay >= distBack && distRay <= distStop) targetForce = maxForce / kNearDivisor;
      if (distRay < distBack) targetForce = maxForce / kAsternDivisor;
      if (distRay < dist1) directionRotate = angleRay <= kSweepAhead ? -1.0f : 1.0f;
      else directionRotate = 0;
    }
  }
  move();
  Rigidbody* rb = rigi.get();
  if (!rb) return;
  const bool below = speedSheep < speedCap();
  if (now() > timeRay + timeDirection) {
    if (below) rb->addRelativeForce(Vec3(0, 0, maxForce));
    onClearWay();
  } else {
    // about the ship's own downward axis: -1 swings the bow to the right, +1 to the left
    rb->addRelativeTorque(Vec3(0, -directionRotate * speedRotate, 0));
    if (below) rb->addRelativeForce(Vec3(0, 0, targetForce));
  }
}

}  // namespace ballast
