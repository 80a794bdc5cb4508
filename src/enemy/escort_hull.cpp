#include "enemy/escort_hull.h"

#include "boat/button_manager.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

EscortHull::EscortHull(const ShipKind& kind, float startDelay) : ShipHull(kind), delay(startDelay) {}

void EscortHull::registerEscort(Registry& r, std::string_view cls) {
  registerHull(r, cls);
  BALLAST_REGISTER_FIELDS_AS(r, EscortHull, cls, ESCORT_HULL_FIELDS);
}

void EscortHull::start() {
  setUpHull();
  TimeSt = now();
  targetForce = maxForce;
}

void EscortHull::fixedUpdate(float) {
  readPosition();
  if (!findPlayer) {
    // until the delay is over nothing acts on the ship
    if (now() > TimeSt + delay) {
      findPlayer = true;
      goIgrokTr = ButtonManager::transformIgrok.get();
      onStartDelayOver();
    }
    return;
  }
  if (!alive) {
    sinkingStep();
    return;
  }
  turnPropellers();
  distPlayer = distanceToBoat();
  Obstacle_detection();
  StablePosition1();
  placeWake();
  if (timeStartPeriod < now()) {
    if (goIgrokTr && distPlayer > distDestroy) scene().destroy(gameObject());
    timeStartPeriod = now() + delayPeriod;
  }
}

}  // namespace ballast
