/*
 * Builds the route and turns it into helm orders. Point 0 of the line stands for the boat and
 * point 1 is the waypoint being steered to; curNumPoint counts both and all later points, so line
 * and count must change together. Taps append points, and on arrival nextWaypoint drops point 0
 * and aims again or ends the route.
 */
#include "boat/button_manager.h"
#include "game/controllers.h"
#include "maps/tactik_map.h"
#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/scene.h"

namespace ballast {

void TactikMap::tapPoint() {
  if (!curvePrem) return;
  Camera* c = cam.get();
  LineRenderer* l = lineComponent.get();
  if (!c || !l || l->positions.empty()) return;
  Scene& s = scene();
  const Vec2 screen(static_cast<float>(s.screen().width), static_cast<float>(s.screen().height));
  newMousePos = Vec3(s.input().pointer, c->nearClip);
  point = c->screenToWorldPoint(newMousePos, screen);
  pointCur = l->positions[static_cast<size_t>(curNumPoint - 1)];
  const Vec3 a(point.x, highLineRend, point.z), b(pointCur.x, highLineRend, pointCur.z);
  // Both points lie at highLineRend, so the distance is flat. With the default 20, a tap offset by
  // 12 and 16 is exactly 20 away and is refused.
  if (glm::length(a - b) <= minPointDistance || curNumPoint >= maxPointNum) return;
  l->positions.push_back(a);
  if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->full();
  ++curNumPoint;
  // Needs the raised count, as setDirect returns below two points. It aims at point 1, so later
  // taps leave the current target alone.
  setDirect();
}

void TactikMap::aimAtWaypoint(Transform& bt) {
  if (LineRenderer* l = lineComponent.get(); l && l->positions.size() > 1) targetPoint = l->positions[1];
  const Vec3 at = bt.position();
  playerDirection =
      glm::normalize(Vec3(targetPoint.x - at.x, ButtonManager::currentDept - at.y, targetPoint.z - at.z));
  gunObject = glm::cross(bt.forward(), playerDirection);
  angle2 = angleBetween(bt.forward(), playerDirection);
}

void TactikMap::setDirect() {
  GameObject* b = scene().find("player");
  if (curNumPoint < 2 || !b) return;
  aimAtWaypoint(b->transform());
  const float h = b->transform().eulerAngles().y;
  // Equals 90 minus the course: heading 30 and angle2 40 give 20 for course 70, or 100 for course
  // -10 when gunObject.y is negative.
  ButtonManager::angleMap = (gunObject.y < 0 ? angle2 - h : -h - angle2) + 90;
  if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->setPointCom();
}

// With boat, A and B the count drops to 2, A becomes point 0 and B the target; with only boat and
// A it drops to 1 and the route ends.
void TactikMap::nextWaypoint() {
  LineRenderer* l = lineComponent.get();
  --curNumPoint;
  if (curNumPoint < 2 || !l) return resetCurve();
  // The waypoint just reached becomes point 0, which follows the boat from now on.
  arrayPoint_.assign(l->positions.begin() + 1, l->positions.begin() + 1 + curNumPoint);
  // Goes through arrayPoint_ because a vector may not be assigned from a range of its own
  // elements.
  l->positions.assign(arrayPoint_.begin(), arrayPoint_.end());
  setDirect();
}

void TactikMap::resetWay() {
  curNumPoint = 1;
  if (LineRenderer* l = lineComponent.get()) l->positions.assign(1, Vec3(0, highLineRend, 0));
  arrayPoint_.clear();
  setSlaider();
}

void TactikMap::resetCurve() {
  curNumPoint = 1;
  if (LineRenderer* l = lineComponent.get())
    l->positions.assign(1, Vec3(ButtonManager::xPos, highLineRend, ButtonManager::zPos));
  arrayPoint_.clear();
  setSlaider();
  if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->stopMove();
}

}  // namespace ballast
