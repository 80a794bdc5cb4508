#include <glm/geometric.hpp>

#include "boat/button_manager.h"
#include "enemy/escort_hull.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Charges roll off the rails turned across the release point.
constexpr float kReleaseYaw = 90;
}  // namespace

void EscortHull::attack() {
  if (distPlayer >= distBomb || ButtonManager::upPlayer || now() <= timeStartBomb + delayBomb) return;
  if (numBomb > 0) {
    createBombs();
    timeStartBomb = now();
  } else {
    foundBoat = false;
  }
}

void EscortHull::createBombs() {
  if (numBomb <= 1 || !foundBoat) return;
  bmb1 = releaseCharge(pointBomb1Tr, nm, name1);
  numBomb -= 1;
  afterFirstCharge();
}

GameObject* EscortHull::releaseCharge(const Ref<Transform>& at, int& height, std::string& name) {
  // the charge bursts at the height it is named by: the boat's, as a whole number
  height = static_cast<int>(ButtonManager::currentDept);
  name = std::to_string(height);
  GameObject* pref = prefBomb.get();
  const Transform* point = at.get();
  if (!pref || !point) return nullptr;
  const Vec3 e = point->eulerAngles();
  GameObject& charge = scene().instantiate(*pref, point->position(), quatFromEuler(Vec3(e.x, e.y + kReleaseYaw, e.z)));
  charge.setName(name);
  return &charge;
}

void EscortHull::changeRotate() {
  if (now() <= timeStartRotate + delayRotate) return;
  timeStartRotate = now();
  speedRotate = scene().random().range(minRotate, maxRotate);
}

bool EscortHull::measureBoat() {
  const Transform* boat = goIgrokTr.get();
  if (!boat) return false;
  const Vec3 b = boat->position();
  mer = Vec3(b.x - xPos, 0, b.z - zPos);
  distToBoat = glm::length(mer);
  if (distToBoat <= distDemage) return true;
  scene().destroy(gameObject());
  return false;
}

void EscortHull::turnTowardBoat() {
  if (const Transform* boat = goIgrokTr.get()) {
    const Vec3 away = transform().position() - boat->position();
    const float length = glm::length(away);
    // right over the boat there is no way to turn: the last direction holds
    if (length > 0) playerDirection = away / length;
  }
  changeRotate();
  cross = glm::cross(transform().forward(), playerDirection);
  directionRotate = cross.y > 0 ? 1.0f : -1.0f;
}

void EscortHull::applyTurn() {
  // about the ship's own downward axis: +1 swings the bow to the left
  if (Rigidbody* rb = rigi.get()) rb->addRelativeTorque(Vec3(0, -directionRotate * speedRotate, 0));
}

}  // namespace ballast
