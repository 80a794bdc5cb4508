/*
 * Keeps the roster of boat classes and builds the one in use. selectBoat records the choice and
 * schedules createSub, which replaces the boat, places it at the quay or at sea according to
 * dockMode, fits its guns and refreshes the panels. Menu::numBoat is the class on show, while
 * Menu::appPoint is the class earned by tonnage; the two can differ while the player looks through
 * the roster. The rest moves the strip and works out promotion.
 */
#include <array>

#include "boat/button_manager.h"
#include "dock/dock_texts.h"
#include "dock/office.h"
#include "game/widget_text.h"
#include "maps/scenario.h"
#include "platform/prefs_store.h"
#include "shell/black_image.h"
#include "maps/cam_move.h"
#include "maps/chart_frame.h"
#include "maps/tactik_map.h"
#include "platform/scene.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// One row of the roster: the class's template, quay place, stats texts, mass and frame position.
struct RosterEntry {
  // A pointer to member, so the static table can name a template that is looked up on the Office
  // in use.
  Ref<GameObject> Office::*templ;
  // Used only in the dock; at sea the boat stands at x and z 0, at the height in highBoat.
  float quayY, quayZ;
  const char* speed;
  const char* torpedoes;
  const char* launch;
  int mass;
  float frame;
  float strip;  // the strip's local x while this class is in use
  const char* name;  // in the description, in every language
};

// Row order is the class number less one, and every look-up here relies on that.
const std::array<RosterEntry, 5>& roster() {
  static const std::array<RosterEntry, 5> table{{
      {.templ = &Office::sudakPref, .quayY = 0.65f, .quayZ = -1.55f, .speed = "8.5", .torpedoes = "3",
       .launch = "1907", .mass = 1500, .frame = -720, .strip = 624, .name = "Sudak"},
      {.templ = &Office::minogaPref, .quayY = 0.55f, .quayZ = -0.48f, .speed = "10.5", .torpedoes = "4",
       .launch = "1908", .mass = 1800, .frame = -360, .strip = 356, .name = "Minoga"},
      {.templ = &Office::kasatkaPref, .quayY = 0.55f, .quayZ = -0.58f, .speed = "8.5", .torpedoes = "4",
       .launch = "1904", .mass = 1800, .frame = 0, .strip = -21, .name = "Kasatka"},
      {.templ = &Office::karasPref, .quayY = 0.55f, .quayZ = -2, .speed = "10", .torpedoes = "6",
       .launch = "1905", .mass = 2300, .frame = 360, .strip = -362, .name = "Karp"},
      {.templ = &Office::agPref, .quayY = 0.73f, .quayZ = -2, .speed = "13", .torpedoes = "8",
       .launch = "1916", .mass = 2600, .frame = 718, .strip = -703, .name = "AH"},
  }};
  return table;
}

// The strip scrolls between these local x positions.
constexpr float kStripLeftmost = -740, kStripRightmost = 624;

// Where the old boat goes before it is destroyed, out of every look-up's way.
const Vec3 kRetiredBoat(0, -100, 0);
struct PortPlace {
  Vec3 position;
  float heading;
};

// createSub lets through only 0..6, so the default branch is reached just for 0 and 1.
PortPlace portPlace(int port) {
  switch (port) {
    case 2: return {Menu::portSevas, Menu::sevRot};
    case 3: return {Menu::portOdessa, Menu::odsRot};
    case 4: return {Menu::portMur, Menu::murRot};
    case 5: return {Menu::portVarandey, Menu::varaRot};
    case 6: return {Menu::portArhan, Menu::arhRot};
    default: return {Menu::portNov, Menu::novRot};  // 0 and 1
  }
}
}  // namespace

// Rebuilds the boat from scratch, on entering the dock, on leaving it and on a change of class.
// dockMode, numBoat and port must be settled before the call.
void Office::createSub() {
  Scene& s = scene();
  // The camera may ride on the old boat's periscope or gun: back onto its rig before that boat goes.
  if (CamMove* rig = componentAt<CamMove>(s, kMainCamera)) rig->aroundCam();
  if (GameObject* old = s.find("player")) {
    old->transform().setPosition(kRetiredBoat);
    s.destroy(*old);
  }
  highBoat = ButtonManager::highWater;
  CamMove::premPlayer = false;
  CamMove* cam = componentAt<CamMove>(s, kMainCamera);
  if (cam) CamMove::allTime = s.time().time + CamMove::delay;
  if (Menu::port >= 0 && Menu::port <= 6) {
    const PortPlace p = portPlace(Menu::port);
    xPosPort = p.position.x;
    zPosPort = p.position.z;
    yRot = p.heading;
    ButtonManager::angleTarget = yRot;
    // The map angle is measured the other way round from the heading: a heading of 30 gives 60.
    ButtonManager::angleMap = 90 - yRot;
  }
  if (dockMode) {
    // Only the angles are reset in the dock; xPosPort and zPosPort keep the port's place.
    yRot = ButtonManager::angleTarget = ButtonManager::angleMap = 0;
  } else if (GameObject* terrain = s.findWithTag("Terrain")) {
    // At sea the boat stays at the origin and the terrain is shifted to the port's coordinates
    // instead.
    terrain->transform().setPosition(Vec3(xPosPort, Menu::blackSeaMap ? 0 : kBarentsTerrainHeight, zPosPort));
  }
  CamMove::highCam = 1;
  setRamkaGun();
  if (TactikMap* tm = controller<TactikMap>(s)) tm->resetWay();
  ButtonManager* bm = controller<ButtonManager>(s);
  // Cleared so that a class out of range or an empty template leaves no reference to the old boat;
  // the steps below then skip the boat.
  submarine = nullptr;
  if (Menu::numBoat >= 1 && Menu::numBoat <= 5) {
    const RosterEntry& e = roster()[static_cast<size_t>(Menu::numBoat - 1)];
    if (Menu::numBoat == 3 && bm) bm->startPosDg();
    if (GameObject* t = (this->*e.templ).get()) {
      GameObject& boat = s.instantiate(*t, gameObject().transform().position(), Quat(1, 0, 0, 0));
      submarine = &boat;
      boat.transform().setPosition(dockMode ? Vec3(0, e.quayY, e.quayZ) : Vec3(0, highBoat, 0));
    }
    ramkaCur = e.frame;
    setRamka();
    sp = e.speed;
    trp = e.torpedoes;
    yearBoat = e.launch;
    ButtonManager::massBoat = e.mass;
    // Comes after submarine is set, since the guns are attached to it, and before the boat is
    // turned, so they turn with it.
    buttonSetGun();
  }
  if (GameObject* boat = submarine.get()) {
    boat->setTag("Player");
    boat->transform().setEulerAngles(Vec3(0, yRot, 0));
  }
  if (bm) bm->setAngleMapOffice();
  setStats();
  // The next createSub finds this boat by exactly this name in order to remove it.
  if (GameObject* boat = submarine.get()) boat->setName("player");
  skillCur();
  setSkillLine();
  setScroll();
  if (cam) cam->offDeepWater();
  if (bm) bm->returnGreen();
  // A class above the earned one can be viewed but gets no task button: with appPoint 2, class 3
  // is refused and class 1 is accepted.
  const bool assigned = Menu::appPoint >= Menu::numBoat;
  setShown(buttonTask, assigned);
  if (!assigned && bm) bm->noTonnag();
  changeWeather();
}

void Office::setStats() {
  const int l = Menu::lng;
  if (l < 0 || l > 4) return;
  setWidgetText(speedTxt, std::string(kSpeedPrefix.in(l)) + sp + kSpeedSuffix.in(l));
  setWidgetText(numTorpTxt, std::string(kTorpedoesPrefix.in(l)) + trp);
  setWidgetText(year, std::string(kLaunchPrefix.in(l)) + yearBoat);
}

// boatClass must be 1..5. The frame moves at once, but the boat is replaced only after the delay,
// when createSub reads the numBoat stored here. Choosing the class already in use does nothing,
// which avoids a needless fade and rebuild.
void Office::selectBoat(int boatClass) {
  if (Menu::numBoat == boatClass) return;
  clickSound();
  blackImageOn();
  ramkaCur = roster()[static_cast<size_t>(boatClass - 1)].frame;
  setRamka();
  Menu::numBoat = boatClass;
  scene().prefs().setInt("numBoatS", boatClass);
  scene().scheduler().invoke(*this, "createSub", kScreenChangeDelay);
}

void Office::buttonSudak() { selectBoat(1); }
void Office::buttonMinoga() { selectBoat(2); }
void Office::buttonKasatka() { selectBoat(3); }
void Office::buttonKaras() { selectBoat(4); }
void Office::buttonAg() { selectBoat(5); }

void Office::setRamka() {
  if (Widget* w = widgetOf(ramka)) w->anchoredPosition = Vec2(ramkaCur, 0);
}

// Scrolling goes on until upButton clears the flags; setting one direction clears the other, so
// the two never cancel out.
void Office::buttonLeft() {
  premScrol = premLeft = true;
  premRight = false;
}

void Office::buttonRight() {
  premScrol = premRight = true;
  premLeft = false;
}

void Office::upButton() { premScrol = premLeft = premRight = false; }

void Office::scrollStrip(float dt) {
  Widget* strip = widgetOf(scrollBoat);
  if (!premScrol || !strip) return;
  float& x = strip->anchoredPosition.x;
  // The limit is tested before the step, so the strip may pass it by less than one step and then
  // stops.
  if (premLeft && x > kStripLeftmost) x -= speedScroll * dt;
  if (premRight && x < kStripRightmost) x += speedScroll * dt;
}

void Office::setScroll() {
  Widget* strip = widgetOf(scrollBoat);
  if (!strip) return;
  const bool known = Menu::numBoat >= 1 && Menu::numBoat <= 5;
  strip->anchoredPosition.x = known ? roster()[static_cast<size_t>(Menu::numBoat - 1)].strip : 0;
}

void Office::question() {
  clickSound();
  setShown(imDescription, true);
  if (GameObject* f = flag.get())
    if (auto* img = f->get<Image>()) img->sprite = rus;
  if (Menu::numBoat < 1 || Menu::numBoat > 5) return;
  const size_t i = static_cast<size_t>(Menu::numBoat - 1);
  setWidgetText(nameBoat, roster()[i].name);
  setWidgetText(descriptionText, kBoatDescriptions[i].in(Menu::lng));
}

void Office::closeDescription() { setShown(imDescription, false); }

// Expects the thresholds to rise from minApp to agApp. With minApp 10 and kasApp 20, a tonnage of
// 12 earns class 2. The appPoint test makes each promotion happen once, so a later visit does not
// override the class the player has picked.
void Office::assignByTonnage() {
  const int t = Menu::tonnAll;
  if (t == 0 && minApp > 0 && Menu::appPoint == 0) assign(1);
  if (t >= minApp && t < kasApp && Menu::appPoint != 2) assign(2);
  if (t >= kasApp && t < karpApp && Menu::appPoint != 3) assign(3);
  if (t >= karpApp && t < agApp && Menu::appPoint != 4) assign(4);
  if (t >= agApp && Menu::appPoint != 5) assign(5);
}

// Sets the class on show along with the earned one, so a promotion also switches the boat that
// createSub builds next.
void Office::assign(int boatClass) {
  Menu::numBoat = Menu::appPoint = boatClass;
  if (Scenario* sc = controller<Scenario>(scene())) sc->appBoatText();
}

void Office::remainingTonnage() {
  setShown(textGo, true);
  const int t = Menu::tonnAll;
  leftTonn = minApp - t;
  // A negative remainder means that threshold is already passed, so the next one is tried. With
  // thresholds 10 and 20 and a tonnage of 12, the first gives -2 and the second 8.
  if (leftTonn < 0) leftTonn = kasApp - t;
  if (leftTonn < 0) leftTonn = karpApp - t;
  if (leftTonn < 0) leftTonn = agApp - t;
  // Past the last threshold there is nothing left to earn, so the count is held at 0 and the line
  // is hidden.
  if (leftTonn < 0) {
    leftTonn = 0;
    setShown(textGo, false);
  }
}

}  // namespace ballast
