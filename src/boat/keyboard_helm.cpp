#include "boat/keyboard_helm.h"

#include <cmath>

#include "boat/button_manager.h"
#include "boat/telegraph_orders.h"
#include "maps/cam_move.h"
#include "platform/keys.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/world_math.h"
#include "game/controllers.h"

namespace ballast {

namespace {
// One press of a course key turns the ordered course this much, degrees.
constexpr float kCourseStep = 10;
// Holding a view key turns the view this many degrees per second and raises it this many units per second.
constexpr float kViewTurnRate = 60, kViewRaiseRate = 1;

int ladderIndex() {
  for (size_t i = 0; i < kTelegraphOrders.size(); ++i)
    if (std::fabs(kTelegraphOrders[i].engine - ButtonManager::forceMotorCurrent) < 1e-4f) return static_cast<int>(i);
  return kStopStep;
}
}  // namespace

void KeyboardHelm::stepTelegraph(int steps) {
  ButtonManager* helm = controller<ButtonManager>(scene());
  if (!helm) return;
  const int to = std::clamp(ladderIndex() + steps, 0, static_cast<int>(kTelegraphOrders.size()) - 1);
  Registry::instance().call(*helm, kTelegraphOrders[static_cast<size_t>(to)].operation);
}

void KeyboardHelm::turnCourse(float degrees) {
  ButtonManager* helm = controller<ButtonManager>(scene());
  if (!helm) return;
  // The marker and the turning target move together, as a touch on the ring would move them.
  ButtonManager::angleTarget = wrap360(ButtonManager::angleTarget + degrees);
  ButtonManager::angleMap = 90 - ButtonManager::angleTarget;
  helm->setAngleMapTactic();
  helm->setPointCom();
}

void KeyboardHelm::update(float dt) {
  const InputState& in = scene().input();
  if (in.keysDown.empty() && in.keysHeld.empty()) return;
  for (int key : in.keysDown) {
    if (key >= '1' && key <= '6') {
      ButtonManager* helm = controller<ButtonManager>(scene());
      if (helm) Registry::instance().call(*helm, kTelegraphOrders[static_cast<size_t>(key - '1')].operation);
    } else if (key == 'w') {
      stepTelegraph(1);
    } else if (key == 's') {
      stepTelegraph(-1);
    } else if (key == 'x') {
      stepTelegraph(kStopStep - ladderIndex());
    } else if (key == 'a') {
      turnCourse(-kCourseStep);
    } else if (key == 'd') {
      turnCourse(kCourseStep);
    }
  }
  CamMove* rig = componentAt<CamMove>(scene(), kMainCamera);
  if (!rig || !CamMove::premPlayer) return;
  for (int key : in.keysHeld) {
    if (key == keys::kLeft) rig->angleCam -= kViewTurnRate * dt;
    if (key == keys::kRight) rig->angleCam += kViewTurnRate * dt;
    if (key == keys::kUp) CamMove::highCam = std::min(CamMove::highCam + kViewRaiseRate * dt, rig->deltaCamUp);
    if (key == keys::kDown) CamMove::highCam = std::max(CamMove::highCam - kViewRaiseRate * dt, -rig->deltaCamDwn);
  }
}

}  // namespace ballast
