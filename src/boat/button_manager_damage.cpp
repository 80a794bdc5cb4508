/*
 * Shares a hit's damage among hull, helm and motor, repairs them, draws their bars and handles the
 * loss of the boat. sizeHealt spends demageBoat, redraws through viewAlive and, once the hull
 * falls below zero, calls loseBoat and schedules aliveDeath, which restores full strength.
 * premDock stays set while that return is pending. The bars scale from sizes that takeBarSizes
 * reads, so it has to run before the first draw.
 */
#include "boat/button_manager.h"

#include <algorithm>

#include "boat/helm_texts.h"
#include "boat/message_colours.h"
#include "dock/office.h"
#include "maps/map.h"
#include "maps/tactik_map.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The wreck sinks toward this height, 70 below the surface, with this drag.
constexpr float kWreckHeight = 400, kWreckDrag = 1.5f;
// The crew's efficiency change when the boat is lost.
constexpr float kLossEffect = -40;
// Seconds from the loss to the return to port.
constexpr float kReturnDelay = 10;
// Below this hull percentage every hit warns.
constexpr float kBadHull = 10;
// Bar colours by the share of strength left.
constexpr Color32 kBarRed{248, 29, 0, 200}, kBarYellow{248, 248, 0, 200}, kBarGreen{0, 248, 156, 200};
constexpr float kRedBelow = 20, kYellowBelow = 65;

// Draws one bar at p percent of its full width and returns p.
float drawBar(float current, float maximum, const Ref<Image>& bar, const Ref<Widget>& rect, float width, float height) {
  // A zero maximum counts as empty, which avoids dividing by zero. With 30 of 120 left and a width
  // of 200, p is 25 and the bar is 50 wide and yellow; exactly 20 is yellow and exactly 65 green.
  const float p = maximum != 0 ? current / maximum * 100 : 0;
  if (Widget* w = rect.get()) w->sizeDelta = Vec2(width * p / 100, height);
  if (Image* i = bar.get()) i->color = Color::from32(p < kRedBelow ? kBarRed : p < kYellowBelow ? kBarYellow : kBarGreen);
  return p;
}

// Adds a repair, never beyond the strength's maximum.
void mend(float& current, float maximum, float rate, float efficiency) {
  // Efficiency is a percentage: a rate of 4 at 50 adds 2.
  current = std::min(maximum, current + rate * efficiency / 100);
}
}  // namespace

void ButtonManager::takeBarSizes() {
  if (Widget* w = fonHelmtRect.get()) {
    sizeXHelm = w->sizeDelta.x;
    sizeYHelm = w->sizeDelta.y;
  }
  if (Widget* w = fonMotortRect.get()) {
    sizeXMotor = w->sizeDelta.x;
    sizeYMotor = w->sizeDelta.y;
  }
  if (Widget* w = fonHealtRect.get()) {
    sizeX = w->sizeDelta.x;
    sizeY = w->sizeDelta.y;
  }
}

void ButtonManager::viewAlive() {
  drawBar(curHelm, helm, helmGreen, HelmsizeEffect, sizeXHelm, sizeYHelm);
  drawBar(curMotor, motor, motorGreen, MotorsizeEffect, sizeXMotor, sizeYMotor);
  live = drawBar(curHealt, healt, healtGreen, sizeEffect, sizeX, sizeY);
}

void ButtonManager::repair() {
  mend(curMotor, motor, repairMotor, Menu::effectStMashSodergatel);
  mend(curHealt, healt, repairHealt, Menu::effectBoatsman);
  mend(curHelm, helm, repairHelm, Menu::effectRulevoiKond);
}

void ButtonManager::sizeHealt() {
  const float d = demageBoat;
  const float r = scene().random().range(0.0f, 1.0f);
  // The shares in each numbered case add up to d: with d at 40 and r at 0.25, case 1 takes 10 from
  // the hull and 30 from the helm. Any other draw does no damage.
  switch (scene().random().range(0, 8)) {
    case 0: curHealt -= d; break;
    case 1: curHealt -= r * d; curHelm -= (1 - r) * d; break;
    case 2: curHealt -= r * d; curMotor -= (1 - r) * d; break;
    case 3: curHelm -= r * d; curMotor -= (1 - r) * d; break;
    case 4: curHealt -= 0.5f * d; curHelm -= 0.25f * d; curMotor -= 0.25f * d; break;
    case 5: curMotor -= d; break;
    case 6: curHelm -= d; break;
    default: break;
  }
  // Noted before loseBoat puts the hull back to 0, after which this test would fail. A hull at
  // exactly 0 is not lost.
  const bool lost = curHealt < 0;
  if (lost) loseBoat();
  if (curHelm < 0) curHelm = 0;
  if (curMotor < 0) curMotor = 0;
  viewAlive();
  if (lost) {
    // Another hit during the wait can run loseBoat again, but premDock keeps a second return from
    // being scheduled.
    if (!premDock) {
      scene().scheduler().invoke(*this, "aliveDeath", kReturnDelay);
      curHealt = 1;
      premDock = true;
    }
  } else if (live < kBadHull) {
    announce(kBadlyDamaged, kDangerRed);
  }
}

void ButtonManager::loseBoat() {
  curHealt = 0;
  aliveBoat = false;
  stopMove();
  if (TactikMap* tm = controller<TactikMap>(scene())) {
    tm->resetWay();
    if (TactikMap::mapModeTactic) tm->buttonTacticOff();
  }
  if (Map* m = controller<Map>(scene())) {
    m->onMap();
    m->resetButton();
    m->offMap();
  }
  if (Office* o = controller<Office>(scene())) o->offButOffice();
  aroundButton();
  OffButtonMove();
  targetDept = kWreckHeight;
  if (Rigidbody* rb = rigiIgrpk.get()) rb->setDrag(kWreckDrag);
  announce(kBoatLost, kDangerRed);
  Menu::baseEffect = kLossEffect;
  if (Menu* menu = controller<Menu>(scene())) menu->addEffect();
}

// Clearing premDock lets a later loss schedule its own return.
void ButtonManager::aliveDeath() {
  if (Office* o = controller<Office>(scene())) o->buttonOffice();
  premDock = false;
  demageBoat = 0;
  curMotor = motor;
  curHelm = helm;
  curHealt = healt;
}

}  // namespace ballast
