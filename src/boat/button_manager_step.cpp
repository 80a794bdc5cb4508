/*
 * Runs the boat's physics step and its slower periodic work. While the player is in control, it
 * refreshes the position, derives depth and the up flag from it, and then moves the boat and its
 * instruments. Repairs, charging, port checks and map tasks wait for slowCycle, once per delay.
 * Messages expire whether or not the player is in control.
 */
#include <array>

#include "boat/button_manager.h"
#include "boat/depth_gauge.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Speed needle zero, degrees.
constexpr float kSpeedNeedleZero = 118;
}  // namespace

void ButtonManager::fixedUpdate(float h) {
  if (premMove) slideSpeedPanel();
  if (CamMove::premPlayer) {
    if (!aliveBoat) {
      stabSheep();
    } else {
      if (premMoveOb) {
        if (GameObject* m = moveOb.get())
          if (auto* w = m->get<Widget>()) posMoveRect = Vec3(w->anchoredPosition, 0);
        outRound();
        // Tested again because outRound may end the drag.
        if (premMoveOb) roundPoint();
      }
      // Has to come before everything below: depth, speed and port distances all use these copies.
      if (Transform* t = transformIgrok.get()) {
        const Vec3 p = t->position();
        yPos = p.y;
        xPos = p.x;
        zPos = p.z;
      }
      realDept = highWater - yPos;
      upPlayer = yPos > trigDept;
      if (!Office::dockMode) {
        move();
        turnBoat();
        stabSheep();
        updateInstruments();
      }
      // Diving out of a view that set controlDept brings up the periscope.
      if (controlDept && !upPlayer) periscopeButton();
      const bool collars = Menu::numBoat == 3;
      if (!collars) tubeReadiness();
      const double now = scene().time().time;
      if (now > timeStart) {
        slowCycle();
        timeStart = now + delay;
      }
      if (collars) collarMotion(h);
      if (Transform* t = transformIgrok.get()) {
        const float yaw = t->eulerAngles().y;
        if (GameObject* l = lodka.get()) l->transform().setLocalEulerAngles(Vec3(0, 0, -yaw));
        if (GameObject* p = periscope.get()) anglePer = p->transform().localEulerAngles().y + yaw;
      }
    }
  }
  if (premText) OffTextScreen();
}

void ButtonManager::updateInstruments() {
  if (GameObject* p = pointBoat.get()) {
    p->transform().setPosition(Vec3(xPos, hightPoint, zPos));
    const float yaw = transformIgrok ? transformIgrok->eulerAngles().y : 0.0f;
    p->transform().setEulerAngles(Vec3(90, yaw, 0));
  }
  if (GameObject* n = strelkaDept.get())
    n->transform().setLocalEulerAngles(Vec3(0, 0, depthNeedleAngle(realDept)));
  if (GameObject* n = StrelkaSpeed.get())
    n->transform().setLocalEulerAngles(Vec3(0, 0, speedSheep * rateDegris + kSpeedNeedleZero));
  sledWiew();
  gunStep(scene().time().fixedDeltaTime);
  if (permisionSturval) animateTelegraph();
}

void ButtonManager::slowCycle() {
  // The map button is offered only while no object tagged "Enemy" is found.
  if (GameObject* b = buttonGlobalMap.get()) b->setActive(scene().findWithTag("Enemy") == nullptr);
  hideEmptyTimer();
  if (GameObject* p = pointBoat.get()) p->setActive(yPos < highWater - deepSprite);
  if (!Map::mapMode && !Office::dockMode) checkPorts();
  if (aliveBoat) repair();
  chargeBattery();
  // A zero maximum would divide by zero, so the previous share stays.
  if (motor != 0) kMotor = curMotor / motor;
  if (helm != 0) kHelm = curHelm / helm;
  viewAlive();
  if (Map* m = controller<Map>(scene())) m->longTask();
}

void ButtonManager::checkPorts() {
  struct Port {
    const Ref<GameObject>* object;
    int number;
  };
  const std::array<Port, 3> black{{{&nov, 1}, {&sev, 2}, {&ods, 3}}};
  const std::array<Port, 3> north{{{&mur, 4}, {&arh, 6}, {&vara, 5}}};
  const auto& ports = Menu::blackSeaMap ? black : north;
  Office* office = controller<Office>(scene());
  const Vec3 boat(xPos, yPos, zPos);
  // Dereferences the port object, so callers test it first.
  auto distance = [&boat](const Port& p) { return glm::length((*p.object)->transform().position() - boat); };
  // Hiding and showing are separate passes: in a single one, a distant port later in the list
  // would hide the button a near port had just shown.
  for (const Port& p : ports)
    if (*p.object && distance(p) > distPort && office) office->offButOffice();
  for (const Port& p : ports) {
    if (*p.object && distance(p) < distPort) {
      if (office) office->onButOffice();
      // If two ports are in range, the later one in the list wins.
      Menu::port = p.number;
    }
  }
}

}  // namespace ballast
