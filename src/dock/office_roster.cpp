#include <array>

#include "boat/button_manager.h"
#include "dock/office.h"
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
  Ref<GameObject> Office::*templ;
  float quayY, quayZ;
  const char* speed;
  const char* torpedoes;
  const char* launch;
  int mass;
  float frame;
};

const std::array<RosterEntry, 5>& roster() {
  static const std::array<RosterEntry, 5> table{{
      {.templ = &Office::sudakPref, .quayY = 0.65f, .quayZ = -1.55f, .speed = "8.5", .torpedoes = "3",
       .launch = "1907", .mass = 1500, .frame = -720},
      {.templ = &Office::minogaPref, .quayY = 0.55f, .quayZ = -0.48f, .speed = "10.5", .torpedoes = "4",
       .launch = "1908", .mass = 1800, .frame = -360},
      {.templ = &Office::kasatkaPref, .quayY = 0.55f, .quayZ = -0.58f, .speed = "8.5", .torpedoes = "4",
       .launch = "1904", .mass = 1800, .frame = 0},
      {.templ = &Office::karasPref, .quayY = 0.55f, .quayZ = -2, .speed = "10", .torpedoes = "6",
       .launch = "1905", .mass = 2300, .frame = 360},
      {.templ = &Office::agPref, .quayY = 0.73f, .quayZ = -2, .speed = "13", .torpedoes = "8",
       .launch = "1916", .mass = 2600, .frame = 718},
  }};
  return table;
}

// Where the old boat goes before it is destroyed, out of every look-up's way.
const Vec3 kRetiredBoat(0, -100, 0);
struct PortPlace {
  Vec3 position;
  float heading;
};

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

void Office::createSub() {
  Scene& s = scene();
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
    ButtonManager::angleMap = 90 - yRot;
  }
  if (dockMode) {
    yRot = ButtonManager::angleTarget = ButtonManager::angleMap = 0;
  } else if (GameObject* terrain = s.findWithTag("Terrain")) {
    terrain->transform().setPosition(Vec3(xPosPort, Menu::blackSeaMap ? 0 : kBarentsTerrainHeight, zPosPort));
  }
  CamMove::highCam = 1;
  setRamkaGun();
  if (TactikMap* tm = controller<TactikMap>(s)) tm->resetWay();
  ButtonManager* bm = controller<ButtonManager>(s);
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
    buttonSetGun();
  }
  if (GameObject* boat = submarine.get()) {
    boat->setTag("Player");
    boat->transform().setEulerAngles(Vec3(0, yRot, 0));
  }
  if (bm) bm->setAngleMapOffice();
  if (GameObject* boat = submarine.get()) boat->setName("player");
  skillCur();
  setScroll();
  if (cam) cam->offDeepWater();
  if (bm) bm->returnGreen();
  if (Menu::appPoint < Menu::numBoat && bm) bm->noTonnag();
  changeWeather();
}

}  // namespace ballast
