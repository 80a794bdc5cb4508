/*
 * Switches the player between the around view, the conning position and the periscope, and handles
 * their zoom and binoculars. A view change starts with leaveViews, which hides the controls of all
 * views and resets the mode flags; the new view then turns on what it needs, so that call must
 * come first. The camera rig is looked up each time and may be missing, in which case the panels
 * and flags still change. The turning speeds are static in CamMove and therefore shared with
 * whatever else reads them.
 */
#include <string>

#include "boat/button_manager.h"
#include "boat/view_texts.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "maps/cam_move.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The camera rides the periscope's eyepiece this small, looking out level.
constexpr float kEyepieceScale = 0.1f, kEyepiecePitch = 90;
}  // namespace

void ButtonManager::startViews() {
  premBinokle = false;
  for (const Ref<GameObject>* o : {&panelPer, &buttonKrat, &butBinokle, &panelBin, &mashPanel, &buttonBinGun,
                                   &panelBinGun, &TA1, &TA2, &TA4, &textNumT})
    setShown(*o, false);
  // statKrat is not reset here, so the label and the turning speed below must agree with it. The
  // speed is set to the wide view's value.
  setWidgetText(kratText, statKrat ? kKratNarrow : kKratWide);
  realPerSpeed = speedPerMax;
  if (const Widget* w = FiresizeEffect.get()) {
    sizeXFire = w->sizeDelta.x;
    sizeYFire = w->sizeDelta.y;
  }
  curFire = fire;
  firePeregrev();
}

// What every view change does first: the other views' controls away, the machine gun silent and lowered.
void ButtonManager::leaveViews(bool aroundView) {
  setShown(exitButton, aroundView);
  setShown(buttonDestr, aroundView);
  setShown(pricel, false);
  offPulemet();
  for (const Ref<GameObject>* o : {&mashPanel, &buttonBinGun, &panelBinGun, &panelTouchGun, &panelGun, &panelPer,
                                   &buttonKrat, &butBinokle, &panelBin, &TA1, &TA2, &TA4, &textNumT})
    setShown(*o, false);
  rubkaMode = false;
  premBinokle = false;
  controlDept = false;
  // The rig's collider is on in the around view alone. The gun is returned in both cases, whatever
  // view was left.
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    if (aroundView) {
      rig->onCollaider();
    } else {
      rig->offCollaider();
    }
    rig->returnGun();
  }
}

void ButtonManager::aroundButton() {
  leaveViews(true);
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    rig->aroundCam();
    rig->camX2();
    rig->onOffDeptObj();
    rig->setStandart();
  }
  CamMove::speedRotate = CamMove::speedRotateMax;
}

void ButtonManager::rubkaWiew() {
  // A second press while already here would close open binoculars through leaveViews, so it is
  // ignored. The view is also refused while upPlayer is false.
  if (rubkaMode || !upPlayer) return;
  leaveViews(false);
  // These flags go up after leaveViews, which has just cleared them.
  rubkaMode = true;
  controlDept = true;
  setShown(butBinokle, true);
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    rig->aroundCam();
    rig->setStandart();
    rig->camX_rubka();
  }
  CamMove::speedRealUp = CamMove::speedRotUpMax;
  CamMove::speedRotate = CamMove::speedRotateMax;
}

void ButtonManager::buttonBinOn() {
  // One button opens and closes the binoculars. Zoom and both turning speeds change together, so
  // the slower turning lasts just as long as the enlarged picture.
  premBinokle = !premBinokle;
  setShown(panelBin, premBinokle);
  CamMove* rig = componentAt<CamMove>(scene(), kMainCamera);
  if (premBinokle) {
    if (rig) rig->setPeriscopeMin();
    CamMove::speedRealUp = CamMove::speedRotUpMin;
    CamMove::speedRotate = CamMove::speedRotateMin;
  } else {
    if (rig) rig->setStandart();
    CamMove::speedRealUp = CamMove::speedRotUpMax;
    CamMove::speedRotate = CamMove::speedRotateMax;
  }
}

void ButtonManager::periscopeButton() {
  leaveViews(false);
  setShown(panelPer, true);
  setShown(buttonKrat, true);
  // Must follow leaveViews, which hid the launcher panels and the torpedo count. It brings back
  // the panel that fits the current boat.
  torpedoPanel();
  CamMove* rig = componentAt<CamMove>(scene(), kMainCamera);
  if (GameObject* eyepiece = pointPeriscope.get(); eyepiece && rig) {
    Transform& cam = rig->transform();
    rig->gameObject().setParent(eyepiece, true);
    // Position, angles and scale are local to the eyepiece, so they are set after the new parent.
    // Setting them earlier would place the camera relative to its old parent.
    cam.setLocalPosition(Vec3(0.0f));
    cam.setLocalEulerAngles(Vec3(kEyepiecePitch, 0, 0));
    cam.setLocalScale(Vec3(kEyepieceScale));
  }
  if (rig) {
    // The zoom chosen on an earlier visit is kept in statKrat, so the lens and realPerSpeed are
    // restored from it together.
    if (statKrat) {
      rig->setPeriscopeMin();
    } else {
      rig->setPeriscope();
    }
    rig->onOffDeptObj();
  }
  realPerSpeed = statKrat ? speedPerMin : speedPerMax;
  CamMove::speedRotate = CamMove::speedRotateMax;
  clearIdentification();
}

void ButtonManager::periscopeRot() {
  GameObject* p = periscope.get();
  if (!p) return;
  const float x = scene().input().pointer.x;
  const float turn = realPerSpeed * scene().time().delta();
  // The pointer's distance does not matter, only its direction: the turn is realPerSpeed times the
  // frame time either way. posXold is shared with dragSpeed, which also overwrites it.
  p->transform().rotateLocal(Vec3(0, 0, 1), x > posXold ? turn : -turn);
  posXold = x;
  if (GameObject* dial = obzorRt.get())
    dial->transform().setLocalEulerAngles(Vec3(0, 0, -p->transform().localEulerAngles().y));
}

void ButtonManager::buttonKratPress() {
  // The flag flips first and the rest follows it. Label, lens and turning speed change as a set,
  // so a narrow picture comes with speedPerMin.
  statKrat = !statKrat;
  if (AudioSource* a = krat.get()) a->playOneShot(kratSound);
  CamMove* rig = componentAt<CamMove>(scene(), kMainCamera);
  if (statKrat) {
    setWidgetText(kratText, kKratNarrow);
    if (rig) rig->setNear();
    realPerSpeed = speedPerMin;
  } else {
    setWidgetText(kratText, kKratWide);
    if (rig) rig->setFar();
    realPerSpeed = speedPerMax;
  }
}

void ButtonManager::buttonBinGunPress() {
  // Kept apart from statKrat, so the gun's zoom and the periscope's are remembered separately,
  // though both act on the same rig through setNear and setFar.
  statBinGun = !statBinGun;
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    if (statBinGun) {
      rig->setNear();
    } else {
      rig->setFar();
    }
  }
  setShown(panelBinGun, statBinGun);
}

}  // namespace ballast
