/*
 * Carries an escort from creation to removal. Construction puts the kind's rules over the field
 * defaults, and start notes the time and draws the charge load. Each physics step then waits,
 * sinks or hunts, measuring the boat's distance before the removal check and the attack that
 * depend on it.
 */
#include "enemy/escort_hull.h"

#include "boat/button_manager.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

EscortHull::EscortHull(const ShipKind& kind, const EscortRules& rules)
    : ShipHull(kind),
      delay(rules.delay),
      distWiew(rules.distWiew),
      maxSpeedSheep(rules.maxSpeedSheep),
      minRotate(rules.minRotate),
      maxRotate(rules.maxRotate),
      distBomb(rules.distBomb),
      delayBomb(rules.delayBomb) {}

void EscortHull::registerEscort(Registry& r, std::string_view cls) {
  registerHull(r, cls);
  BALLAST_REGISTER_FIELDS_AS(r, EscortHull, cls, ESCORT_HULL_FIELDS);
  BALLAST_REGISTER_FIELDS_AS(r, EscortHull, cls, ESCORT_SEARCH_FIELDS);
  r.addOperation<EscortHull>(cls, "changeRotate", &EscortHull::changeRotate);
  r.addOperation<EscortHull>(cls, "createBombs", &EscortHull::createBombs);
}

void EscortHull::start() {
  setUpHull();
  TimeSt = now();
  if (GameObject* p = point1.get()) pointBomb1Tr = &p->transform();
  if (GameObject* p = point2.get()) pointBomb2Tr = &p->transform();
  // The attack interval runs from creation: a destroyer (delay 3, delayBomb 8) holds its charges
  // for 8 seconds, not 3.
  timeStartBomb = now();
  numBomb = scene().random().range(minBomb, maxMomb);
  targetForce = maxForce;
  settleAtDraught();
}

void EscortHull::fixedUpdate(float) {
  readPosition();
  if (!findPlayer) {
    // until the delay is over nothing acts on the ship
    if (now() > TimeSt + delay) {
      // The step that ends the wait still returns below, so the ship first acts on the next one.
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
    timeStartPeriod = now() + delayPeriod;
    if (goIgrokTr && distPlayer > distDestroy) {
      scene().destroy(gameObject());
      // Returning here keeps a ship just given up from attacking.
      return;
    }
  }
  attack();
}

}  // namespace ballast
