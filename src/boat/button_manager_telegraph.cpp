#include <cmath>

#include "boat/button_manager.h"
#include "boat/message_colours.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "platform/world_math.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// "Full speed ahead!" in the five languages.
constexpr const char* kFullAhead[5] = {"Full speed ahead!", "Полный вперед!", "Velocidade máxima a frente!",
                                       "Avanti tutta!", "Pleine vitesse!"};
}  // namespace

void ButtonManager::telegraphOrder(float order, float dial, float drain) {
  forceMotorCurrent = order;
  degrisTelegraph = dial;
  kAkom = drain;
  permisionSturval = true;
}

void ButtonManager::slow() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(0.25f, -35, 0.3f);
}

void ButtonManager::half() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(0.5f, -75, 0.5f);
}

void ButtonManager::full() {
  if (ElectricLvl == 0) return akomZero();
  if (forceMotorCurrent == 1) return;
  announce(kFullAhead, kOrderWhite);
  telegraphOrder(1, -120, 1);
}

void ButtonManager::halfAstern() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(-0.35f, 46, 0.4f);
}

void ButtonManager::fullAstern() {
  if (ElectricLvl == 0) return akomZero();
  telegraphOrder(-0.75f, 107, 0.8f);
}

void ButtonManager::stopMove() { telegraphOrder(0, 0, 0.01f); }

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
  w->anchoredPosition.x = lerp(w->anchoredPosition.x, targetPos, stepMove * h);
  if (w->anchoredPosition.x > closePos - 1 || w->anchoredPosition.x < openPos + 1) premMove = false;
}

}  // namespace ballast
