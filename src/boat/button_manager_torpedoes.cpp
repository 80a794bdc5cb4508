/*
 * Launches torpedoes from two tubes and four drop collars, and runs their reloads, buttons, count
 * and timer arrows. A tube shot creates its torpedo at once and sets a time after which
 * tubeReadiness frees the tube again. A collar order only starts a swing; collarMotion carries it
 * out, lets the torpedo go at the end and hangs a new one once the collar is back at rest. Both
 * ways finish with nameTorpedo and then startTimer, in that order, because the arrow takes the
 * torpedo's name from nameTorp.
 */
#include <string>

#include "boat/boat_class.h"
#include "boat/button_manager.h"
#include "boat/message_colours.h"
#include "boat/timer.h"
#include "boat/torpeda_move.h"
#include "game/widget_text.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Launcher button colours: ready, and spent or loading.
constexpr Color32 kReadyColour{88, 219, 164, 255};
constexpr Color32 kSpentColour{150, 166, 160, 255};
// The torpedo officer's efficiency stands in as this when it would stop the reload altogether.
constexpr float kEfficiencyFloor = 5;
// Collars swing out this far (degrees, collars 1 and 2 to port) and come back this many times slower.
constexpr float kCollarSwing = 20, kReturnSlowdown = 45;
// A collar lets go once its yaw passes these read-back angles, and takes a new torpedo at rest.
constexpr float kReleasePort = 340.1f, kReleaseStarboard = 19.9f, kRestYaw = 0.1f;
// Where and how large a torpedo hangs in its collar.
const Vec3 kHangAt(0, 0, 1.62f), kHangScale(1.2f);
// A new timer arrow sits on the dial's centre.
const Vec2 kArrowAt(0, -25.8f);
// The collar class's counter adds the torpedoes still hanging.
constexpr int kCollars = 4;

// Reload seconds after a tube shot: timeReal at 90 percent, longer as the torpedo officer is worse.
double reloadSeconds(float timeReal) {
  // Efficiency 90 gives a share of 1 and a reload of timeReal; 40 gives 0.5 and twice that time.
  float share = (Menu::effectMinnoMashKond + 10) / 100;
  // Written as a negated test so that NaN is caught along with zero and negative shares. The floor
  // of 5 gives 0.15, a reload of about 6.7 times timeReal.
  if (!(share > 0)) share = (kEfficiencyFloor + 10) / 100;
  return timeReal / share;
}
}  // namespace

// One drop collar's fields, by number.
struct ButtonManager::Collar {
  // These are references into the ButtonManager, so writing through a Collar changes the manager's
  // own fields. A Collar must not outlive the manager.
  Ref<GameObject>& point;
  Ref<GameObject>& torpedo;
  Ref<GameObject>& button;
  bool& swinging;
  bool& loaded;
};

// Maps a collar number to its fields so the collar code is written once. Numbers other than 1 to 3
// give collar 4, so callers keep to 1..kCollars.
ButtonManager::Collar ButtonManager::collar(int n) {
  switch (n) {
    case 1: return {pointDzgav1, oneTorp, but1_3, prem1, stop1};
    case 2: return {pointDzgav2, twoTorp, but2_3, prem2, stop2};
    case 3: return {pointDzgav3, treeTorp, but3_3, prem3, stop3};
    default: return {pointDzgav4, fourTorp, but4_3, prem4, stop4};
  }
}

void ButtonManager::startTorpedoes() {
  setShown(textNumT, false);
  returnGreen();
  for (const Ref<GameObject>* o : {&TA1, &TA2, &TA4, &timer}) setShown(*o, false);
  startPosDg();
}

// Torpedoes are aimed where the player looks. Without a game camera the launcher's own forward
// direction is used.
Vec3 ButtonManager::lineOfSight(const GameObject& launcher) const {
  if (const GameObject* cam = gameCam.get()) return cam->transform().forward();
  return launcher.transform().forward();
}

// The running number serves as the name of both the torpedo and its timer arrow. nameTorp holds
// just the latest one, so startTimer must follow before another torpedo is named.
void ButtonManager::nameTorpedo(GameObject& torpedo) {
  ++torpStr;
  nameTorp = std::to_string(torpStr);
  torpedo.setName(nameTorp);
}

void ButtonManager::fireTorpeda1() { fireTube(1); }
void ButtonManager::fireTorpeda2() { fireTube(2); }

void ButtonManager::fireTube(int tube) {
  if (!aliveBoat) return;
  // The depth is checked anew for this order before premDeep is read. The launch clears premDeep
  // again, so one permission does not carry over to the next shot.
  checkDept();
  bool& ready = tube == 1 ? premTorp1 : premTorp2;
  int& count = tube == 1 ? amountTorp : amountTorp2;
  if (!premDeep || !ready || count < 1) return;
  GameObject* mouth = (tube == 1 ? pointTorp1 : pointTorp2).get();
  const GameObject* prefab = torpPref.get();
  // Both objects are checked before any state changes, so a launch that cannot happen costs
  // neither a torpedo nor a reload.
  if (!mouth || !prefab) return;
  // The aim is stored before the torpedo is created, so it is already in place when the new object
  // comes to life.
  angleTorpMOve = lineOfSight(*mouth);
  const Transform& at = mouth->transform();
  GameObject& torpedo = scene().instantiate(*prefab, at.position(), quatFromEuler(at.eulerAngles()));
  torpeda1 = &torpedo;
  ready = false;
  premDeep = false;
  (tube == 1 ? timeStartTorp1 : timeStartTorp2) = scene().time().time + reloadSeconds(timeReal);
  --count;
  showCount(amountTorp + amountTorp2);
  if (tube == 1) {
    paintButton(but1, false);
    paintButton(but1_2, false);
  } else {
    paintButton(but2_2, false);
  }
  nameTorpedo(torpedo);
  startTimer();
}

void ButtonManager::tubeReadiness() {
  const double now = scene().time().time;
  // A tube with no torpedoes left stays unready and keeps its spent colour, however long ago its
  // reload time passed.
  if (!premTorp1 && amountTorp >= 1 && now > timeStartTorp1) {
    premTorp1 = true;
    paintButton(but1, true);
    paintButton(but1_2, true);
  }
  if (!premTorp2 && amountTorp2 >= 1 && now > timeStartTorp2) {
    premTorp2 = true;
    paintButton(but2_2, true);
  }
}

void ButtonManager::dzgevetsky_1() { orderCollar(1); }
void ButtonManager::dzgevetsky_2() { orderCollar(2); }
void ButtonManager::dzgevetsky_3() { orderCollar(3); }
void ButtonManager::dzgevetsky_4() { orderCollar(4); }

// Starts the swing but does not drop the torpedo: collarMotion does that at the end of the arc.
// Clearing loaded here blocks a second order for the same collar until it has been refilled.
void ButtonManager::orderCollar(int n) {
  if (!aliveBoat) return;
  checkDept();
  Collar c = collar(n);
  GameObject* hanging = c.torpedo.get();
  if (!premDeep || !c.loaded || !hanging) return;
  c.swinging = true;
  c.loaded = false;
  // The aim is taken now, at the order, not when the collar lets go, so turning the view during
  // the swing does not change angleTorpMOve.
  angleTorpMOve = lineOfSight(*hanging);
  premDeep = false;
  if (auto* t = hanging->get<TorpedaMove>()) t->addAnglei();
  paintButton(c.button, false);
}

void ButtonManager::create1() { hangTorpedo(1); }
void ButtonManager::create2() { hangTorpedo(2); }
void ButtonManager::create3() { hangTorpedo(3); }
void ButtonManager::create4() { hangTorpedo(4); }

void ButtonManager::hangTorpedo(int n) {
  Collar c = collar(n);
  GameObject* point = c.point.get();
  const GameObject* prefab = torpPref.get();
  if (!point || !prefab) return;
  GameObject& torpedo = scene().instantiateChild(*prefab, *point);
  // The local pose is set after the torpedo becomes the point's child, since these values are
  // relative to that point. The identity rotation lines it up with the collar.
  torpedo.transform().setLocalPosition(kHangAt);
  torpedo.transform().setLocalRotation(Quat(1, 0, 0, 0));
  torpedo.transform().setLocalScale(kHangScale);
  torpeda1 = &torpedo;
  c.torpedo = &torpedo;
}

void ButtonManager::fireDzg_1() { releaseCollar(1); }
void ButtonManager::fireDzg_2() { releaseCollar(2); }
void ButtonManager::fireDzg_3() { releaseCollar(3); }
void ButtonManager::fireDzg_4() { releaseCollar(4); }

void ButtonManager::releaseCollar(int n) {
  Collar c = collar(n);
  GameObject* torpedo = c.torpedo.get();
  if (!torpedo) return;
  // Emptying the collar's reference first means a repeated release finds nothing and returns. The
  // local pointer still reaches the torpedo.
  c.torpedo = nullptr;
  if (auto* t = torpedo->get<TorpedaMove>()) t->addRigi();
  nameTorpedo(*torpedo);
  startTimer();
}

void ButtonManager::collarMotion(float h) {
  for (int n = 1; n <= kCollars; ++n) {
    Collar c = collar(n);
    GameObject* point = c.point.get();
    if (!point) continue;
    Transform& t = point->transform();
    const bool port = n <= 2;
    if (c.swinging) {
      const Quat out = quatFromEuler(Vec3(0, port ? -kCollarSwing : kCollarSwing, 0));
      t.setLocalRotation(rotateTowards(t.localRotation(), out, speedDzg * h));
      const float yaw = t.localEulerAngles().y;
      // Yaw reads back as 0 to 360, so the port swing to -20 ends at 340 and the starboard one at
      // 20; each lets go 0.1 short of that. The test must follow the turn: a port collar at rest
      // reads 0, which would already pass as below 340.1.
      if (port ? yaw <= kReleasePort : yaw >= kReleaseStarboard) {
        releaseCollar(n);
        c.swinging = false;
        // The count drops at release, not at hanging, and may go below zero while the last collars
        // empty. At 0 the display shows 4; one more release makes it -1 and shows 3.
        --amountTorp;
        showCount(amountTorp + kCollars);
      }
    } else {
      t.setLocalRotation(rotateTowards(t.localRotation(), Quat(1, 0, 0, 0), speedDzg * h / kReturnSlowdown));
      // A port collar climbs back from 340 towards 360 and a starboard one falls from 20, so both
      // meet this limit at rest. The loaded flag keeps a full collar from getting a second
      // torpedo.
      if (t.localEulerAngles().y <= kRestYaw && amountTorp > 0 && !c.loaded) {
        hangTorpedo(n);
        c.loaded = true;
      }
    }
  }
}

void ButtonManager::startTimer() {
  GameObject* panel = timer.get();
  if (panel) panel->setActive(true);
  // Set before the arrow is looked up, so a panel opened without an arrow is still closed by
  // hideEmptyTimer.
  premSek = true;
  const GameObject* arrow = strelka.get();
  if (!panel || !arrow) return;
  GameObject& a = scene().instantiateChild(*arrow, *panel);
  if (auto* w = a.get<Widget>()) w->anchoredPosition = kArrowAt;
  a.transform().setLocalScale(Vec3(1.0f));
  a.setName(nameTorp);
}

void ButtonManager::hideEmptyTimer() {
  GameObject* panel = timer.get();
  if (!premSek || !panel) return;
  for (const Transform* child : panel->transform().children()) {
    const GameObject& o = child->gameObject();
    // One live, active Timer keeps the panel open. Destroyed arrows can still be listed among the
    // children, so they are passed over.
    if (!o.isDestroyed() && o.activeSelf() && o.get<Timer>()) return;
  }
  panel->setActive(false);
  premSek = false;
}

void ButtonManager::returnGreen() {
  for (const Ref<GameObject>* b : {&but1, &but1_2, &but2_2, &but1_3, &but2_3, &but3_3, &but4_3})
    paintButton(*b, true);
}

// Resets the flags alone; hanging the torpedoes is left to create1 to create4. Until one hangs,
// orderCollar refuses the order despite the loaded flag.
void ButtonManager::startPosDg() {
  for (int n = 1; n <= kCollars; ++n) {
    Collar c = collar(n);
    c.swinging = false;
    c.loaded = true;
  }
}

void ButtonManager::torpedoPanel() {
  const Launchers kind = boatClassParams(Menu::numBoat).launchers;
  const bool known = Menu::numBoat >= 1 && Menu::numBoat <= 5;
  setShown(TA1, known && kind == Launchers::oneTube);
  setShown(TA2, known && kind == Launchers::twoTubes);
  setShown(TA4, known && kind == Launchers::dropCollars);
  if (!known) return;
  // The two sums differ because amountTorp leaves out the four torpedoes hanging in the collars,
  // while tubes keep a separate count each.
  showCount(kind == Launchers::dropCollars ? amountTorp + kCollars : amountTorp + amountTorp2);
  setShown(textNumT, true);
}

void ButtonManager::paintButton(const Ref<GameObject>& button, bool ready) {
  if (GameObject* b = button.get())
    if (auto* img = b->get<Image>()) img->color = Color::from32(ready ? kReadyColour : kSpentColour);
}

void ButtonManager::showCount(int count) {
  if (GameObject* o = textNumT.get())
    if (auto* t = o->getInChildren<Text>()) t->text = std::to_string(count);
}

}  // namespace ballast
