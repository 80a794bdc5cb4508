/*
 * Turns the engine telegraph's orders into engine force and battery drain, and animates the dial
 * and the sliding speed panel. An order only stores its values; animateTelegraph then turns the
 * dial towards them a step per call. The panel works alike: dragSpeed picks a target and
 * slideSpeedPanel moves towards it until premMove drops.
 */
#include <cmath>

#include "boat/button_manager.h"
#include "boat/helm_texts.h"
#include "boat/message_colours.h"
#include "boat/telegraph_orders.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "platform/world_math.h"
#include "shell/menu.h"

namespace ballast {

// Force, dial angle and drain come from one table row, so they cannot disagree. The step is not
// range-checked: pass one of the step constants.
void ButtonManager::telegraphOrder(int step) {
  const TelegraphOrder& o = kTelegraphOrders[static_cast<size_t>(step)];
  forceMotorCurrent = o.engine;
  degrisTelegraph = o.dial;
  kAkom = o.drain;
  permisionSturval = true;
}

void ButtonManager::slow() {
  // With no charge the order is not given and akomZero() runs instead. The other speeds, ahead and
  // astern, do the same.
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(kSlowStep);
}

void ButtonManager::half() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(kHalfStep);
}

void ButtonManager::full() {
  if (ElectricLvl == 0) return akomZero();
  // Leaving before announce() keeps a repeated press at full force from repeating the message.
  if (forceMotorCurrent == 1) return;
  announce(kFullAhead, kOrderWhite);
  telegraphOrder(kFullStep);
}

void ButtonManager::halfAstern() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(kHalfAsternStep);
}

void ButtonManager::fullAstern() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(kFullAsternStep);
}

// Stopping has no battery check, so it is accepted at zero charge too.
void ButtonManager::stopMove() { telegraphOrder(kStopStep); }

void ButtonManager::animateTelegraph() {
  GameObject* dial = Telegraph.get();
  if (!dial) {
    permisionSturval = false;
    return;
  }
  Transform& t = dial->transform();
  t.setLocalRotation(rotateTowards(t.localRotation(), quatFromEuler(Vec3(0, 0, degrisTelegraph)), speedRotTelegraph));
  targetAngleStr = wrap360(degrisTelegraph);
  const float z = t.localEulerAngles().z;
  // Around zero the angle can read back from either side: 359.9 is 0.1 away from 0, yet plain
  // subtraction gives 359.9. Hence the two-sided test for that target.
  const bool arrived = targetAngleStr == 0 ? (z < dispersionSturval || z > 360 - dispersionSturval)
                                           : std::fabs(z - targetAngleStr) < dispersionSturval;
  if (arrived) permisionSturval = false;
}

void ButtonManager::dragSpeed() {
  const float px = scene().input().pointer.x;
  targetPos = px > posXold ? closePos : openPos;
  posXold = px;
  posX = px;
  premMove = true;
}

void ButtonManager::slideSpeedPanel() {
  GameObject* p = speedPanel.get();
  Widget* w = p ? p->get<Widget>() : nullptr;
  if (!w) {
    premMove = false;
    return;
  }
  const float h = scene().time().fixedDeltaTime;
  // The lerp covers a share of the remaining gap, so the end is judged to within one unit, not by
  // equality.
  w->anchoredPosition.x = lerp(w->anchoredPosition.x, targetPos, stepMove * h);
  if (w->anchoredPosition.x > closePos - 1 || w->anchoredPosition.x < openPos + 1) premMove = false;
}

}  // namespace ballast
