/*
 * Gives the view its surface or underwater look and computes the light for the camera's depth.
 * setLook is the one place that changes the look and downCamWater; moveDown, moveUp, onOffDeptObj
 * and offDeepWater call it and handle the snow themselves. While the camera is under, follow calls
 * lightAtDepth on each step, so the colours keep up with the depth.
 */
#include <algorithm>
#include <cmath>

#include "boat/button_manager.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "platform/mesh.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Under water the red of the light goes first and the blue last: how much faster or slower each fades.
constexpr Vec3 kFadeByColour{1.7f, 1.0f, 0.6f};
// The light never falls below this share, so the boat stays readable at the deepest order.
constexpr float kLeastLight = 0.3f;
// The shafts sway this many degrees either way, this fast (radians a second), each out of step with the next.
constexpr float kShaftSway = 5;
// A full sway at this rate takes about 18 seconds (2 pi / 0.35).
constexpr float kShaftSwayRate = 0.35f;
constexpr float kShaftStepPhase = 1.9f;

Color opaque(Vec3 c) { return Color{c.x, c.y, c.z, 1}; }
}  // namespace

void CamMove::setLook(bool underWater) {
  if (GameObject* w = water.get()) w->transform().setEulerAngles(Vec3(0, 0, underWater ? 180.0f : 0.0f));
  if (GameObject* o = underWaterObj.get()) o->setActive(underWater);
  if (GameObject* o = blick.get()) o->setActive(underWater);
  RenderSettings& r = scene().render();
  r.fog = underWater;
  downCamWater = underWater;
  if (underWater) {
    lightAtDepth();
  } else {
    r.fogColor = Color{fogR, fogG, fogB, 1};
    // The filter must go back to white here, because lightAtDepth no longer runs above water and
    // its last tint would stay.
    r.lightFilter = Color{1, 1, 1, 1};
  }
}

void CamMove::lightAtDepth() {
  const Vec3 eye = transform().position();
  const float depth = std::max(0.0f, ButtonManager::highWater - eye.y);
  // the share of the daylight left at this depth, a third at lightDepth
  const float left = std::exp(-depth * std::log(3.0f) / std::max(lightDepth, 1e-3f));
  // At a depth of 2.2, with lightDepth at 2.2, a third is left, which gives about 0.15 red, 0.33
  // green and 0.52 blue. The floor below lifts only the light's red to 0.3; the fog uses the
  // unfloored values and so can go on toward its deep colour.
  const Vec3 filter(std::pow(left, kFadeByColour.x), std::pow(left, kFadeByColour.y), std::pow(left, kFadeByColour.z));
  RenderSettings& r = scene().render();
  r.lightFilter = opaque(glm::max(filter, Vec3(kLeastLight)));
  r.fogColor = opaque(glm::mix(Vec3(deepFogR, deepFogG, deepFogB), Vec3(fogR, fogG, fogB), filter));
  if (GameObject* b = blick.get()) b->transform().setPosition(eye);
  GameObject* group = shafts.get();
  if (!group) return;
  group->transform().setPosition(Vec3(eye.x, ButtonManager::highWater, eye.z));
  const float t = static_cast<float>(scene().time().time);
  float phase = 0;
  for (Transform* shaft : group->transform().children()) {
    // Only the yaw is kept; the other two angles are computed afresh from the clock, so the sway
    // cannot build up.
    const float yaw = shaft->localEulerAngles().y;
    shaft->setLocalEulerAngles(Vec3(kShaftSway * std::sin(t * kShaftSwayRate + phase), yaw,
                                    kShaftSway * std::cos(t * kShaftSwayRate * 0.8f + phase)));
    if (auto* m = shaft->gameObject().get<MeshRenderer>()) m->tint.a = shaftStrength * std::sqrt(left);
    phase += kShaftStepPhase;
  }
}

void CamMove::moveDown() {
  const float y = transform().position().y;
  // Both limits are exclusive, so a camera already placed on downLevel is not moved again. The
  // move comes before setLook, which reads the new height for its light.
  if (!(y > downLevel && y < upLevel)) return;
  Vec3 p = transform().position();
  p.y = downLevel;
  transform().setPosition(p);
  setLook(true);
  if (Office::premSnow)
    if (GameObject* sn = snow.get()) sn->setActive(false);
}

void CamMove::moveUp() {
  const float y = transform().position().y;
  if (!(y > downLevel && y < upLevel)) return;
  Vec3 p = transform().position();
  p.y = upLevel;
  transform().setPosition(p);
  setLook(false);
  if (Office::premSnow)
    if (GameObject* sn = snow.get()) sn->setActive(true);
}

void CamMove::onOffDeptObj() {
  if (transform().position().y > ButtonManager::highWater) {
    setLook(false);
    if (Office::premSnow)
      if (GameObject* sn = snow.get()) sn->setActive(true);
    if (!Map::mapMode) scene().listener().volume = 1;
  } else if (!(Map::mapMode && Office::dockMode)) {
    setLook(true);
    if (Office::premSnow)
      if (GameObject* sn = snow.get()) sn->setActive(false);
  }
}

// This does not last by itself: with the camera well below the water, camLevel brings the
// underwater look back unless dock, map or tactic mode holds it off.
void CamMove::offDeepWater() {
  setLook(false);
  if (GameObject* sn = snow.get()) sn->setActive(false);
}

void CamMove::waterOn() {
  if (GameObject* w = water.get()) w->setActive(true);
  if (GameObject* p = planWater.get()) p->setActive(false);
}

void CamMove::waterOff() {
  if (GameObject* w = water.get()) w->setActive(false);
  if (GameObject* p = planWater.get()) p->setActive(true);
}

}  // namespace ballast
