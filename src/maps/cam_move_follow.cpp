/*
 * Finds the boat, hangs the camera rig on it and then follows it step by step. Until premPlayer is
 * set, update only waits for allTime and searches; afterwards it runs aiming, the gun carrier, the
 * rig, the zoom and the sound in that order. The view methods change angleCam, angleCamRub and
 * highCam, and follow eases the rig toward them. The shared downCamWater records which look is on,
 * and both the light and the dive loop go by it.
 */
#include "boat/button_manager.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/scene.h"
#include "platform/mesh.h"
#include "game/controllers.h"

namespace ballast {

namespace {
// Density of the underwater fog.
constexpr float kUnderwaterFogDensity = 0.39f;
// The underwater scenery follows the boat at this height.
constexpr float kUnderwaterSceneryHeight = 380;
// Snow falls from this far above the water.
constexpr float kSnowHeight = 3;
// Half the band around the surface in which a crossing is tested.
constexpr float kSurfaceBand = 0.3f;
// The gun camera carrier follows the sight by this rate.
constexpr float kGunCarrierRate = 3;
}  // namespace

void CamMove::start() {
  Scene& s = scene();
  colCam = gameObject().get<BoxCollider>();
  cam = gameObject().get<Camera>();
  speedRealUp = speedRotUpMax;
  speedRotate = speedRotateMax;
  setStandart();
  EmptyObj = &s.create("emptyCamObj");
  transform().setLocalScale(Vec3(1.0f));
  allTime = s.time().time + delay;
  if (GameObject* o = underWaterObj.get()) o->setActive(false);
  if (GameObject* o = blick.get()) o->setActive(false);
  RenderSettings& r = s.render();
  r.fog = true;
  r.fogMode = FogMode::ExponentialSquared;
  r.fogDensity = kUnderwaterFogDensity;
  r.fogColor = Color{fogR, fogG, fogB, 1};
  // The fog is prepared but left off, since the camera starts with the surface look; setLook
  // switches it on.
  r.fog = false;
  for (const Ref<GameObject>* w : {&wall1, &wall2, &wall3, &wall4, &bottom})
    if (GameObject* g = w->get())
      if (auto* m = g->getInChildren<MeshRenderer>()) m->tint = Color{fogR, fogG, fogB, 1};
  // From here both levels are absolute heights instead of offsets: with the water at 400 and
  // offsets of 0.1 they become 400.1 and 399.9. A second run would add the water's height again.
  upLevel = ButtonManager::highWater + upLevel;
  downLevel = ButtonManager::highWater - downLevel;
  highCam = 1;
  realUp = deltaCamUp + ButtonManager::highWater;
  if (AudioSource* a = audioDive.get()) {
    a->clip = DiveSoundUp;
    a->loop = true;
    a->volume = upVolume;
    a->play();
  }
  upCam = true;
}

void CamMove::searcPlayer() {
  Scene& s = scene();
  GameObject* boat = s.find("player");
  if (!boat) {
    if (Office* o = controller<Office>(s)) o->createSub();
    // Puts the next try off by the delay, so that createSub is not called again on every step.
    allTime = s.time().time + delay;
    return;
  }
  premPlayer = true;
  playerGo = boat;
  // The camera must hang on the rig before camX2, whose offsets are local to the parent.
  aroundCam();
  camX2();
  if (GameObject* rig = EmptyObj.get()) rig->transform().setEulerAngles(Vec3(0, angleCam, 0));
  if (ButtonManager* bm = controller<ButtonManager>(s)) bm->getPlayer();
  rubka = s.find("player/PointRubka");
  vilka = s.find("player/playerGun/vilka");
  // Cleared first, so that a boat without this gun keeps no points of an earlier boat and update
  // skips the carrier.
  pointRotGun = pointGun = stvol = nullptr;
  if (vilka) {
    pointRotGun = s.find("player/playerGun/vilka/CamObject");
    pointGun = s.find("player/playerGun/CamObj2");
    stvol = s.find("player/playerGun/vilka/stvol");
  }
  stvolMash = s.find("player/playerPul/stvol");
  pointMashGun = nullptr;
  if (GameObject* m = stvolMash.get()) {
    pointMashGun = s.find("player/playerPul/stvol/CamObject");
    oldPosPul = m->transform().localPosition();
  }
  if (GameObject* sn = snow.get()) sn->setActive(Office::premSnow);
}

void CamMove::update(float dt) {
  if (!premPlayer) {
    if (allTime < scene().time().time) searcPlayer();
    return;
  }
  aimByTouch(dt);
  if (GameObject* carrier = pointGun.get(); carrier && pointRotGun) {
    Transform& c = carrier->transform();
    const Transform& sight = pointRotGun->transform();
    c.setPosition(lerp(c.position(), sight.position(), std::min(1.0f, kGunCarrierRate * dt)));
    c.setRotation(slerp(c.rotation(), sight.rotation(), kGunCarrierRate * dt));
  }
  follow(dt);
  animateFov(dt);
  diveSound();
}

void CamMove::follow(float dt) {
  using BM = ButtonManager;
  camY = transform().position().y;
  const Vec3 boat(BM::xPos, BM::yPos, BM::zPos);
  distance = glm::length(boat - transform().position());
  // The further the camera is from the boat, the faster the rig catches up: at 10 units and a
  // step1 of 1.13 the rate is 11.3, so a step of 0.02 s closes 0.226 of the gap, while one of 0.1
  // s is capped at the whole gap.
  stepMove = distance * step1;
  GameObject* rig = EmptyObj.get();
  if (rig) {
    Transform& r = rig->transform();
    float pitch = 0;
    if (BM::rubkaMode && rubka) {
      r.setPosition(lerp(r.position(), rubka->transform().position(), std::min(1.0f, stepRubka * dt)));
      pitch = angleCamRub;
    } else {
      r.setPosition(lerp(r.position(), boat + Vec3(0, highCam, 0), std::min(1.0f, stepMove * dt)));
    }
    r.setRotation(slerp(r.rotation(), quatFromEuler(Vec3(pitch, angleCam, 0)), step * dt));
  }
  if (TactikMap::tacticMode) {
    if (GameObject* p = planWater.get()) p->transform().setPosition(Vec3(BM::xPos, BM::highWater, BM::zPos));
  } else {
    if (GameObject* u = underWaterObj.get())
      u->transform().setPosition(Vec3(BM::xPos, kUnderwaterSceneryHeight, BM::zPos));
    if (GameObject* w = water.get()) w->transform().setPosition(Vec3(BM::xPos, BM::highWater, BM::zPos));
  }
  if (Office::premSnow)
    if (GameObject* sn = snow.get()) sn->transform().setPosition(Vec3(BM::xPos, BM::highWater + kSnowHeight, BM::zPos));
  if (!TactikMap::tacticMode) camLevel();
  if (downCamWater) lightAtDepth();
}

void CamMove::camLevel() {
  const float hw = ButtonManager::highWater;
  // mounted on an eyepiece (periscope, gun sight) the camera goes where the eyepiece goes: a snap across the
  // band would shift it off the eyepiece for good, so it only takes the look of the side the eyepiece is on
  const GameObject* rig = EmptyObj.get();
  if (rig && transform().parent() != &rig->transform()) {
    if ((camY < hw) != downCamWater && !Office::dockMode && !Map::mapMode) onOffDeptObj();
    return;
  }
  // With the water at 400 the band runs from 399.7 to 400.3. Inside it the direction of travel
  // decides: a camera sinking through 400.05 is put at 399.9, so the view does not rest astride
  // the surface.
  if (!(camY > hw - kSurfaceBand && camY < hw + kSurfaceBand)) {
    // a slow frame can carry the camera over the whole band at once: it still takes the look of its side
    if ((camY < hw) != downCamWater && !Office::dockMode && !Map::mapMode) onOffDeptObj();
    return;
  }
  if (camY < camYOld) {
    moveDown();
    camYOld = camY;
  } else if (camY > camYOld) {
    moveUp();
    camYOld = camY;
  }
}

// upCam remembers which loop was chosen last, so the clip is changed and started once per
// crossing; without it play would be called on every step.
void CamMove::diveSound() {
  AudioSource* a = audioDive.get();
  if (downCamWater && upCam) {
    if (a) {
      a->clip = DiveSoundDown;
      a->volume = downVolume;
      a->play();
    }
    upCam = false;
  } else if (!downCamWater && !upCam) {
    if (a) {
      a->clip = DiveSoundUp;
      a->volume = upVolume;
      a->play();
    }
    upCam = true;
  }
}

// Each contact raises only the target height; the rig itself rises when follow next eases toward
// it.
void CamMove::onTrigger(const ContactInfo&) { highCam += speedUpDown * scene().time().delta(); }

void CamMove::resetTime() { allTime = scene().time().time + delay; }

}  // namespace ballast
