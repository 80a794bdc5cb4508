/*
 * Turns a pointer position on a ring, or a map angle, into a heading and moves a marker round the
 * ring to match. moveTank, setAngleMap and setAngleMapOffice store angle, in radians
 * counterclockwise from the right, and rotate turnObj, whose forward vector becomes targetAngle.
 * They also raise premMoveOb, which roundPoint lowers once the marker has eased to angle.
 */
#include <cmath>

#include "boat/button_manager.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "platform/world_math.h"

namespace ballast {

namespace {
// The rules' own value of pi for the lower-left quadrant of the ring.
constexpr float kPi = 3.14159f;
// Rate of the marker's swing, per second of the remaining angle.
constexpr float kMarkerSwing = 5;
// Slack beyond the ring's radius squared before the marker counts as thrown off the ring.
constexpr float kRingSlack = 20;

void placeMarker(const Ref<GameObject>& marker, Vec2 at) {
  if (GameObject* m = marker.get())
    if (auto* w = m->get<Widget>()) w->anchoredPosition = at;
}
}  // namespace

void ButtonManager::moveTank() {
  Scene& s = scene();
  const Vec2 canvas = s.ui().canvasSize();
  const Vec2 screen(static_cast<float>(s.screen().width), static_cast<float>(s.screen().height));
  const Vec2 p = s.input().pointer * canvas / screen;
  mousePos = Vec3(p, 0);
  deltaX = p.x - anchorMove.x;
  deltaY = p.y - anchorMove.y;
  const float d2 = deltaX * deltaX + deltaY * deltaY;
  // Only a pointer strictly inside the ring steers; the exact centre has no direction and would
  // divide by zero below.
  if (d2 >= radiusImage * radiusImage || d2 == 0) return;
  const float d = std::sqrt(d2);
  premMoveOb = true;
  if (deltaX >= 0) {
    angle = std::asin(deltaY / d);
    angleTarget = angle * kRad2Deg - 90;
  } else if (deltaY >= 0) {
    angle = std::acos(deltaX / d);
    angleTarget = angle * kRad2Deg - 90;
  } else {
    // asin alone cannot tell left from right, so the lower left has its own form: for offsets (-1,
    // -1) asin gives -45 degrees, angle becomes -135 and angleTarget 135, which returnAngle flips
    // to -135.
    angle = -kPi - std::asin(deltaY / d);
    angleTarget = angle * kRad2Deg + 270;
  }
  returnAngle();
}

void ButtonManager::returnAngle() {
  angleTarget = -angleTarget;
  if (GameObject* t = turnObj.get()) {
    t->transform().setEulerAngles(Vec3(0, angleTarget, 0));
    targetAngle = t->transform().forward();
  }
}

void ButtonManager::roundPoint() {
  const float h = scene().time().fixedDeltaTime;
  // Covers a share of the remaining angle, a tenth for a step of 0.02 s, so the marker slows as it
  // nears.
  angleCur = lerp(angleOld, angle, kMarkerSwing * h);
  x = anchorMove.x + radiusImage * std::cos(angleCur);
  y = anchorMove.y + radiusImage * std::sin(angleCur);
  placeMarker(moveOb, Vec2(x, y));
  angleOld = angleCur;
  if (approximately(angleCur, angle)) premMoveOb = false;
}

void ButtonManager::outRound() {
  const float dx = posMoveRect.x - anchorMove.x, dy = posMoveRect.y - anchorMove.y;
  // The slack is in squared units: with a radius of 100 the limit is about 100.1.
  if (dx * dx + dy * dy > radiusImage * radiusImage + kRingSlack) premMoveOb = false;
}

void ButtonManager::zeroPoint() {
  angleTarget = 0;
  returnAngle();
  placeMarker(moveOb, Vec2(anchorMove) + Vec2(0, radiusImage));
  forceRotateCurrent = 0;
  realSpeed = 0;
  speedSheep = 0;
  previousPos_ = Vec3(0.0f);
}

void ButtonManager::setAngleMap() {
  premMoveOb = true;
  angle = angleMap * kDeg2Rad;
  if (Transform* t = transformIgrok.get()) angleTarget = t->eulerAngles().y;
  setAngleMapTactic();
}

void ButtonManager::setAngleMapOffice() {
  premMoveOb = true;
  angle = angleMap * kDeg2Rad;
  setAngleMapTactic();
}

// Unlike returnAngle this does not flip the sign, so angleTarget must already be a heading.
void ButtonManager::setAngleMapTactic() {
  if (GameObject* t = turnObj.get()) {
    t->transform().setEulerAngles(Vec3(0, angleTarget, 0));
    targetAngle = t->transform().forward();
  }
}

void ButtonManager::setPointCom() {
  premMoveOb = true;
  angle = angleMap * kDeg2Rad;
}

}  // namespace ballast
