/*
 * Holds the boat state that other code can reach without an instance, and sets up the boat screen
 * at the start. The fields are linked by the step code: the position gives the depth and the up
 * flag, and the health pairs give the motor and helm shares. Heights and depths are both kept
 * here, so check which one a field holds before comparing two.
 */
#include "boat/button_manager.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {

std::string ButtonManager::message;
Color32 ButtonManager::textColor;
// Height of the water surface, from which the ordered depths are subtracted.
float ButtonManager::highWater;
// A height like yPos, not a distance below the surface: a larger value is shallower. The same
// holds for targetDept.
float ButtonManager::currentDept;
float ButtonManager::targetDept;
// World units a second over the ground, measured anew by each move.
float ButtonManager::speedSheep;
float ButtonManager::maxSpeedSheep;
float ButtonManager::maxUnSpeedSheep;
float ButtonManager::forceMotor;
// The thrust that curForce eases towards, before forceMotor multiplies it.
float ButtonManager::forceMotorCurrent;
Ref<Transform> ButtonManager::transformIgrok;
float ButtonManager::xPos, ButtonManager::yPos, ButtonManager::zPos;
float ButtonManager::maxDept;
int ButtonManager::massBoat;
float ButtonManager::forceRotate;
bool ButtonManager::aliveBoat;
float ButtonManager::standDept;
float ButtonManager::perDept;
// Distance below the surface, positive downwards: water at 10 and a boat at 7.5 give 2.5.
float ButtonManager::realDept;
float ButtonManager::ElectricLvl;
float ButtonManager::speedCharge;
float ButtonManager::speedExp;
// Above this height the boat counts as up, which the gun views require.
float ButtonManager::trigDept;
// The periscope's own yaw plus the boat's, not wrapped, so it can pass 360.
float ButtonManager::anglePer;
int ButtonManager::amountTorp;
int ButtonManager::amountTorp2;
// Both limits are heights and belong to the permitted range: above the maximum the boat must dive,
// below the minimum it is too deep.
float ButtonManager::deptTorpMax, ButtonManager::deptTorpMin;
Vec3 ButtonManager::angleTorpMOve;
bool ButtonManager::rubkaMode;
bool ButtonManager::premBinokle;
float ButtonManager::healt, ButtonManager::curHealt;
float ButtonManager::helm, ButtonManager::curHelm;
// Full and current health; slowCycle turns their ratio into kMotor, which scales the speed limit.
float ButtonManager::motor, ButtonManager::curMotor;
float ButtonManager::demageBoat;
float ButtonManager::angleMap;
float ButtonManager::angleTarget;
int ButtonManager::speedBullet;
int ButtonManager::textAir;
bool ButtonManager::upPlayer;
int ButtonManager::curDate;
// Has to be filled before eventAdd, which adds the date to it.
std::string ButtonManager::textEvent;

namespace {
// Colour of the periscope's view cone on the compass.
constexpr Color32 kObzorColour{0, 255, 0, 70};
// The course ring's radius is this much inside the compass panel's half height.
constexpr float kRingInset = 25;

void show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

// A reference that must follow its object through the map has to be in this list; others keep what
// they hold.
void ButtonManager::remapReferences(const ObjectMap& m) {
  for (Ref<GameObject>* r : {&turnObj, &rul, &StrelkaSpeed, &strelkaDept, &pointBoat, &lodka, &nov, &sev, &ods, &mur,
                             &arh, &vara, &exitButton, &buttonMove, &liveObj, &buttonDestr, &buttonGlobalMap,
                             &dragImageAround, &Telegraph, &speedPanel, &kompasPan, &moveOb, &owerText, &obzor,
                             &panelGun, &panelTouchGun})
    m.remapField(*r);
}

void ButtonManager::start() {
  // Course ring: its centre and radius in canvas units, the marker at the centre.
  if (GameObject* k = kompasPan.get()) {
    if (auto* w = k->get<Widget>()) {
      anchorMove = Vec3(w->anchoredPosition, 0);
      heightMove = w->sizeDelta.y;
      widthMove = w->sizeDelta.x;
      radiusImage = heightMove * 0.5f - kRingInset;
    }
  }
  if (GameObject* m = moveOb.get())
    if (auto* w = m->get<Widget>()) w->anchoredPosition = Vec2(anchorMove);
  // The stored marker position starts at the ring's centre, in step with the widget moved above.
  mousePos = anchorMove;
  show(exitButton, true);
  if (GameObject* o = obzor.get())
    if (auto* img = o->get<Image>()) img->color = Color::from32(kObzorColour);
  show(liveObj, false);
  show(panelGun, false);
  show(panelTouchGun, false);
  show(dragImageAround, true);
  if (GameObject* p = speedPanel.get()) {
    // The panel's resting x is read here as the target for its slide.
    if (auto* w = p->get<Widget>()) targetPos = w->anchoredPosition.x;
    p->setActive(false);
  }
  // Switches the speed panel and buttonDestr on, so buttonDestr is hidden again further down.
  OnButtonMove();
  ElectricLvl = 100;
  highWater = waterHigh;
  message.clear();
  timeStart = scene().time().time + delay;
  explosiveShell();
  hightPoint = highWater + 0.05f;
  aliveBoat = true;
  show(buttonGlobalMap, true);
  show(buttonDestr, false);
  cleanerText();
}

void ButtonManager::setHelmPanels(bool shown) {
  for (const Ref<GameObject>* o : {&exitButton, &buttonMove, &speedPanel, &liveObj, &kompasPan, &moveOb, &buttonDestr})
    show(*o, shown);
}

void ButtonManager::OnButtonMove() { setHelmPanels(true); }
void ButtonManager::OffButtonMove() { setHelmPanels(false); }
void ButtonManager::onLive() { show(liveObj, true); }
void ButtonManager::offImage() { show(dragImageAround, false); }
void ButtonManager::onImage() { show(dragImageAround, true); }
void ButtonManager::offButtonMap() { show(buttonGlobalMap, false); }

}  // namespace ballast
