#include <cmath>

#include "boat/button_manager.h"
#include "boat/depth_gauge.h"
#include "boat/depth_texts.h"
#include "boat/message_colours.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "platform/world_math.h"

namespace ballast {

namespace {
// Ordered depths below the surface in world units, about 0.125 a metre (35 m is held at 4.3).
constexpr float kDepth15 = 1.87f, kDepth20 = 2.5f, kDepth25 = 3.12f, kDepth30 = 3.75f, kDepth35 = 4.3f,
                kDepth40 = 5;
// The periscope mark sits this share of the gauge's half width from its centre, inside the numbers.
constexpr float kMarkRadius = 0.36f;
}  // namespace

void ButtonManager::depthOrder(const Text5& text, float height) {
  if (AudioSource* s = speedPanelSource.get()) s->playOneShot(DiveSound);
  announce(text, kOrderWhite);
  targetDept = height;
}

void ButtonManager::deptUp() { depthOrder(kOrderSurface, standDept); }
void ButtonManager::deptPeriscope() { depthOrder(kOrderPeriscope, perDept); }
void ButtonManager::dept15() { depthOrder(kOrder15, highWater - kDepth15); }
void ButtonManager::dept20() { depthOrder(kOrder20, highWater - kDepth20); }
void ButtonManager::dept25() { depthOrder(kOrder25, highWater - kDepth25); }
void ButtonManager::dept30() { depthOrder(kOrder30, highWater - kDepth30); }
void ButtonManager::dept35() { depthOrder(kOrder35, highWater - kDepth35); }
void ButtonManager::dept40() { depthOrder(kOrder40, highWater - kDepth40); }

void ButtonManager::akomZero() { announce(kBatteryDead, kDangerRed); }

void ButtonManager::checkDept() {
  if (currentDept > deptTorpMax) {
    announce(kDiveForShot, kOrderWhite);
    premDeep = false;
  }
  if (currentDept < deptTorpMin) {
    announce(kTooDeepForShot, kOrderWhite);
    premDeep = false;
  }
  if (currentDept >= deptTorpMin && currentDept <= deptTorpMax) premDeep = true;
}

void ButtonManager::placePeriscopeMark() {
  GameObject* mark = markPeriscope.get();
  Transform* gauge = mark ? mark->transform().parent() : nullptr;
  auto* w = mark ? mark->get<Widget>() : nullptr;
  auto* g = gauge ? gauge->gameObject().get<Widget>() : nullptr;
  if (!w || !g) return;
  // widget rotations turn counter-clockwise: the needle at angle a points along (-sin a, cos a)
  const float a = depthNeedleAngle(highWater - perDept) * kDeg2Rad;
  const float r = kMarkRadius * g->sizeDelta.x * 0.5f;
  w->anchoredPosition = Vec2(-std::sin(a), std::cos(a)) * r;
}

}  // namespace ballast
