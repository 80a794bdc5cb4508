/*
 * Drives, steers and trims the boat by forces on its rigid body. fixedUpdate refreshes the
 * position, then calls move, turnBoat and stabSheep in that order, because move measures the speed
 * that turnBoat relies on. A boat that is no longer alive gets stabSheep alone.
 */
#include "boat/button_manager.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/world_math.h"

namespace ballast {

namespace {
// Below this far under the surface trim the boat runs on its submerged limit.
constexpr float kSubmergedMargin = 0.3f;
// Engine smoothing per second of the remaining difference (a time constant of about 20 s).
constexpr float kEngineSmoothing = 0.05f;
// Rudder yaw per degree of heading error.
constexpr float kRudderPerDegree = 0.25f;
// The sideways push is this fraction of the turning torque.
constexpr float kSideForceShare = 1.0f / 20;
}  // namespace

void ButtonManager::move() {
  const float h = scene().time().fixedDeltaTime;
  const Vec3 now(xPos, 0, zPos);
  // Height is left out of both points, so diving adds no speed. Moving 0.014 units in a 0.02
  // second step gives 0.7 units a second.
  speedSheep = glm::length(now - previousPos_) / h;
  previousPos_ = now;
  if (yPos < standDept - kSubmergedMargin) {
    realSpeed = maxUnSpeedSheep;
    if (ElectricLvl <= 0) stopMove();
  } else {
    realSpeed = maxSpeedSheep;
  }
  // At the limit the push stops and curForce holds its value. kMotor is the motor's remaining
  // health, so at half health the limit is halved too.
  if (speedSheep < realSpeed * kMotor) {
    curForce = lerp(curForce, forceMotorCurrent, kEngineSmoothing * h);
    Rigidbody* rb = rigiIgrpk.get();
    Transform* t = transformIgrok.get();
    if (rb && t) rb->addForce(t->forward() * curForce * forceMotor);
  }
}

void ButtonManager::turnBoat() {
  if (speedSheep <= minSpeedRot) return;
  Transform* t = transformIgrok.get();
  GameObject* target = turnObj.get();
  if (!t || !target) return;
  const float h = scene().time().fixedDeltaTime;
  const Vec3 fwd = t->forward();
  const Vec3 ordered = target->transform().forward();
  angleCurrent = angleBetween(fwd, ordered);
  // For level headings cross.y is the sine of the angle between them: its sign tells the side to
  // turn to, and the torque is strongest at 90 degrees off.
  cross = glm::cross(fwd, ordered);
  float rudderYaw = 0;
  bool rudderOrdered = false;
  if (cross.y < 0) {
    forceRotateCurrent = cross.y * forceRotate;
    // A heading 40 degrees off puts the rudder at 10 degrees.
    rudderYaw = angleCurrent * kRudderPerDegree;
    rudderOrdered = true;
  } else if (cross.y > 0) {
    forceRotateCurrent = cross.y * forceRotate;
    rudderYaw = -angleCurrent * kRudderPerDegree;
    rudderOrdered = true;
  }
  if (GameObject* r = rul.get(); r && rudderOrdered) {
    // The start is rebuilt from the yaw alone, so the rudder keeps its -90 degree tilt while it
    // swings.
    const Quat from = quatFromEuler(Vec3(-90, r->transform().localEulerAngles().y, 0));
    r->transform().setLocalRotation(slerp(from, quatFromEuler(Vec3(-90, rudderYaw, 0)), h));
  }
  forceRotateCurrent *= speedSheep;
  if (Rigidbody* rb = rigiIgrpk.get()) {
    rb->addRelativeTorque(Vec3(0, forceRotateCurrent * kHelm, 0));
    rb->addRelativeForce(Vec3(-1, 0, 0) * (forceRotateCurrent * kSideForceShare));
  }
}

void ButtonManager::stabSheep() {
  Transform* t = transformIgrok.get();
  Rigidbody* rb = rigiIgrpk.get();
  if (!t || !rb) return;
  currentDept = t->position().y;
  const Vec3 e = t->eulerAngles();
  angleX = e.x;
  angleZ = e.z;
  // Heights grow upwards, so a smaller currentDept is deeper. Within deltaDept of the target
  // neither push acts.
  if (currentDept < targetDept - deltaDept) rb->addForce(Vec3(0, forceUp, 0));
  if (currentDept > targetDept + deltaDept) rb->addForce(Vec3(0, -8 * forceDown, 0));
  // Euler angles run from 0 to 360, so a list of -5 degrees reads 355. That is why one side is
  // tested above 270 and the other below 50.
  if (angleZ > 270 && angleZ < angleOffsetRight - offSetRight) rb->addRelativeTorque(Vec3(0, 0, forceZ));
  if (angleZ > angleOffsetLeft + offSetLeft && angleZ < 50) rb->addRelativeTorque(Vec3(0, 0, -forceZ));
  if (angleX > 270 && angleX < 359) rb->addRelativeTorque(Vec3(forceX, 0, 0));
  if (angleX > 0.3f && angleX < 45) rb->addRelativeTorque(Vec3(-forceX, 0, 0));
}

}  // namespace ballast
