#include "boat/button_manager.h"
#include "boat/helm_texts.h"
#include "boat/message_colours.h"
#include "dock/office.h"
#include "maps/map.h"
#include "maps/tactik_map.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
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
}  // namespace

void ButtonManager::sizeHealt() {
  const float d = demageBoat;
  const float r = scene().random().range(0.0f, 1.0f);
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
  const bool lost = curHealt < 0;
  if (lost) loseBoat();
  if (curHelm < 0) curHelm = 0;
  if (curMotor < 0) curMotor = 0;
  viewAlive();
  if (lost) {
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

void ButtonManager::aliveDeath() {
  if (Office* o = controller<Office>(scene())) o->buttonOffice();
  premDock = false;
  demageBoat = 0;
  curMotor = motor;
  curHelm = helm;
  curHealt = healt;
}

}  // namespace ballast
