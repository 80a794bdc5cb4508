#include "enemy/tral_move.h"

#include "boat/button_manager.h"
#include "maps/scenario.h"
#include "platform/registry.h"
#include "platform/rigidbody.h"

namespace ballast {

namespace {
// A boat shallower than this is found within a third of the sight; deeper than kLostBelow it is lost.
constexpr float kShallowFound = 1.4f, kLostBelow = 5;
// Share of the sight within which a shallow boat is found.
constexpr float kShallowSight = 1.0f / 3;
// The side force that goes with each turn, as a share of its direction.
constexpr float kSideForce = 1.0f / 20;
}  // namespace

void TralMove::registerIn(Registry& r) {
  registerEscort(r, "TralMove");
  BALLAST_REGISTER_FIELDS(r, TralMove, TRAL_MOVE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, TralMove, StablePosition1, Obstacle_detection, move, searchBoat);
}

void TralMove::start() {
  EscortHull::start();
  speed = speedConvoi;
  speedConvoi = Scenario::speedConvoi;
  angleConvoi = transform().eulerAngles().y;
}

void TralMove::searchBoat() {
  if (!measureBoat()) return;
  bool hunting = foundBoat;
  if (!foundBoat) {
    const bool surfacedInSight = distToBoat < distWiew && ButtonManager::upPlayer;
    const bool shallowNear = distToBoat < distWiew * kShallowSight && ButtonManager::realDept < kShallowFound;
    if (surfacedInSight || shallowNear) {
      foundBoat = true;
      speed = maxSpeedSheep;
      hunting = true;
    }
  }
  if (hunting) {
    if (ButtonManager::realDept > kLostBelow) foundBoat = false;
    turnTowardBoat();
  } else {
    speed = speedConvoi;
    // plain numbers: near north it turns the long way round
    directionRotate = transform().eulerAngles().y < angleConvoi ? -1.0f : 1.0f;
  }
  applyTurn();
  if (Rigidbody* rb = rigi.get()) rb->addRelativeForce(Vec3(-directionRotate * kSideForce, 0, 0));
}

}  // namespace ballast
