/*
 * Places the camera for each view, sets its field of view and turns pointer or touch movement into
 * angles. The placing methods write poses local to the camera's parent, so the parent has to be
 * right first. rotateCam only changes targets that follow eases the rig toward, whereas the gun
 * methods turn the barrels directly. camGun tells which gun a touch aims, and the two gun views
 * set it together with the matching speeds.
 */
#include "boat/boat_class.h"
#include "boat/button_manager.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The all-around camera looks down this much, degrees.
constexpr float kLookDown = 20.57f;
// Field of view of the gun sight.
constexpr float kGunFov = 40;
// The range mark rises this much per degree of elevation above its zero.
constexpr float kRangeMarkPerDegree = 15, kRangeMarkZero = 16.15f, kRangeMarkX = 325.5f;
// Elevation limits of the deck gun and the machine gun, degrees.
constexpr float kGunElevMin = -4, kGunElevMax = 15, kMashElevMin = -2, kMashElevMax = 60;
// A pointer move of more than this many pixels aims the deck gun.
constexpr float kAimDeadZone = 2;
}  // namespace

void CamMove::setFov(float fov) {
  if (Camera* c = cam.get()) c->fieldOfView = fov;
}

void CamMove::aroundCam() {
  if (GameObject* rig = EmptyObj.get()) gameObject().setParent(rig, true);
}

void CamMove::camX2() {
  // These become the limits that rotateCam checks. The upper one is a world height, so at sea it
  // has to include the water level.
  if (Office::dockMode) {
    realUp = deltaCamUp;
    deltaCamDwn = deltaCamDwnDock;
  } else {
    deltaCamDwn = deltaCamDwnSea;
    realUp = deltaCamUp + ButtonManager::highWater;
  }
  transform().setLocalPosition(Vec3(0, 1, boatClassParams(Menu::numBoat).behindRig));
  transform().setLocalEulerAngles(Vec3(kLookDown, 0, 0));
}

// Zeroes the camera on its parent only; on the rig, it reaches the tower because follow moves the
// rig there while rubkaMode is set.
void CamMove::camX_rubka() {
  transform().setLocalPosition(Vec3(0.0f));
  transform().setLocalEulerAngles(Vec3(0.0f));
}

void CamMove::camX_gun() {
  // The carrier trails the sight in update, so the view follows the gun's movement smoothly rather
  // than rigidly.
  if (GameObject* carrier = pointGun.get()) gameObject().setParent(carrier, true);
  transform().setLocalPosition(Vec3(0.0f));
  transform().setLocalEulerAngles(Vec3(90, 0, 0));
  camGun = true;
  speed_look_x = speed_look_xG;
  speed_look_y = speed_look_yG;
}

void CamMove::camMashGun() {
  // Measured from the stored rest position, not the current one, so repeated calls do not raise
  // the barrel further.
  if (GameObject* barrel = stvolMash.get()) barrel->transform().setLocalPosition(oldPosPul + Vec3(0, deltaMash, 0));
  if (GameObject* sight = pointMashGun.get()) gameObject().setParent(sight, true);
  transform().setLocalPosition(Vec3(0.0f));
  transform().setLocalEulerAngles(Vec3(-90, 0, 0));
  camGun = false;
  speed_look_x = speed_look_xM;
  speed_look_y = speed_look_yM;
}

void CamMove::returnGun() {
  if (GameObject* barrel = stvolMash.get()) barrel->transform().setLocalPosition(oldPosPul);
}

// Clears the numbers only; the barrels turn to them the next time they are aimed.
void CamMove::resetAngle() { x_rotM = y_rotM = y_rot = x_rot = 0; }

void CamMove::setStandart() { setFov(stnd); }
void CamMove::setPeriscope() { setFov(far); }
void CamMove::setPeriscopeMin() { setFov(near); }
void CamMove::setGun() { setFov(kGunFov); }

void CamMove::setFar() {
  premFocus = true;
  targetFovus = far;
}

void CamMove::setNear() {
  premFocus = true;
  targetFovus = near;
}

void CamMove::animateFov(float dt) {
  Camera* c = cam.get();
  if (!premFocus || !c) return;
  // Each step covers a share of the remaining gap: from 6 toward 40, a step of 0.02 s covers 0.11
  // of it and gives 9.74. The steps keep shrinking near the target, so the zoom ends within 0.05
  // of a limit.
  c->fieldOfView = lerp(c->fieldOfView, targetFovus, speedPer * dt);
  if (c->fieldOfView > far - 0.05f || c->fieldOfView < near + 0.05f) premFocus = false;
}

void CamMove::aimDeckGun() {
  // The limit is written back to y_rot, so a drag past the end stores no excess and the gun
  // answers at once when the drag reverses.
  y_rot = clampf(y_rot, kGunElevMin, kGunElevMax);
  if (GameObject* v = vilka.get()) v->transform().setLocalEulerAngles(Vec3(-90, x_rot, 0));
  if (GameObject* b = stvol.get()) b->transform().setLocalEulerAngles(Vec3(90 - y_rot, 0, 0));
  if (GameObject* l = lineGun.get())
    l->transform().setLocalPosition(Vec3(kRangeMarkX, y_rot * kRangeMarkPerDegree + kRangeMarkZero, 0));
}

void CamMove::aimByTouch(float dt) {
  Scene& s = scene();
  for (const Touch& t : s.input().touches) {
    GameObject* hit = s.ui().hitTest(t.position, "dragable");
    if (!hit || hit->name() != "ImageRoundGun" || t.phase != Touch::Phase::Moved) continue;
    dragDistance = t.delta;
    // The turn grows with the drag: a move of 10 at speed 4 over 0.02 s turns the gun by 0.8
    // degrees.
    speed_look_x1 = t.delta.x * speed_look_x;
    speed_look_y1 = t.delta.y * speed_look_y;
    if (camGun) {
      x_rot += dt * speed_look_x1;
      y_rot += dt * speed_look_y1;
      aimDeckGun();
    } else {
      x_rotM += dt * speed_look_x1;
      y_rotM = clampf(y_rotM + dt * speed_look_y1, kMashElevMin, kMashElevMax);
      if (GameObject* b = stvolMash.get()) b->transform().setLocalEulerAngles(Vec3(90 - y_rotM, x_rotM, 0));
    }
  }
}

void CamMove::rotateGun() {
  if (!camGun) return;
  const Vec2 p = scene().input().pointer;
  const float dt = scene().time().delta();
  // Only the direction of the move counts, not its size, so each call turns by speed times dt. The
  // old position is renewed even inside the dead zone, so slow creeping does not add up to a turn.
  if (p.x < posXold - kAimDeadZone) x_rot -= speed_look_x * dt;
  if (p.x > posXold + kAimDeadZone) x_rot += speed_look_x * dt;
  if (p.y < posYold - kAimDeadZone) y_rot -= speed_look_y * dt;
  if (p.y > posYold + kAimDeadZone) y_rot += speed_look_y * dt;
  posXold = p.x;
  posYold = p.y;
  aimDeckGun();
}

void CamMove::rotateCam() {
  if (!premPlayer) return;
  const Vec2 p = scene().input().pointer;
  const float dt = scene().time().delta();
  posX = p.x;
  posY = p.y;
  angleCam += (posX > posXold ? 1.0f : -1.0f) * speedRotate * dt;
  const bool up = posY > posYold;
  if (ButtonManager::rubkaMode) {
    // The limit is tested before the step, so the angle can pass it by up to one step, 1.4 degrees
    // at a rate of 70 and 0.02 s.
    if (up && angleCamRub > angleUp) angleCamRub -= speedRealUp * dt;
    if (!up && angleCamRub < angleDown) angleCamRub += speedRealUp * dt;
  } else if (GameObject* rig = EmptyObj.get()) {
    // The limits are tested against the rig's actual height, which lags behind highCam. Moving the
    // pointer up lowers the camera, down to deltaCamDwn below the boat.
    const float b = rig->transform().position().y;
    if (up && b > ButtonManager::yPos - deltaCamDwn) highCam -= speedUpDown * dt;
    if (!up && realUp > b) highCam += speedUpDown * dt;
  }
  posXold = posX;
  posYold = posY;
}

void CamMove::onCollaider() {
  if (BoxCollider* c = colCam.get()) c->setEnabled(true);
  transform().setLocalScale(Vec3(1.0f));
}

void CamMove::offCollaider() {
  if (BoxCollider* c = colCam.get()) c->setEnabled(false);
}

}  // namespace ballast
