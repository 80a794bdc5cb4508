/*
 * Carries the boat between the sailing scene and the chart, and restores its place from a saved
 * game. Opening starts a fade, and after a delay ButtonMapMode turns the boat's world position
 * into the icon's place and removes the boat. Closing goes the other way: the boat stands at the
 * world's origin and the terrain is shifted by minus the icon's map position, which is also what
 * gets saved. closeButton does this at once, while close hides the map after the delay.
 * loadSaveGame repairs the saved values first and then places terrain and boat from them.
 */
#include <cmath>

#include "boat/button_manager.h"
#include "dock/office.h"
#include "game/controllers.h"
#include "maps/cam_move.h"
#include "maps/chart_widgets.h"
#include "maps/map.h"
#include "maps/scenario.h"
#include "maps/tactik_map.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "shell/black_image.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The background tiles' side in canvas units.
constexpr float kTileSide = 512;
// A task's completion target is drawn from this range when the boat leaves port.
constexpr int kTaskStepsMin = 17, kTaskStepsMax = 44;

float terrainHeight(bool blackSea) { return blackSea ? 0.0f : kBarentsTerrainHeight; }
}  // namespace

void Map::buttonMap() {
  Scene& s = scene();
  BlackImage::startFade(blackImage.get());
  s.scheduler().invoke(*this, "ButtonMapMode", kScreenChangeDelay);
  if (TactikMap* tm = controller<TactikMap>(s)) {
    tm->resetWay();
    tm->tacCamOff();
  }
  // A convoy encounter sets the speed to 0, so each opening sets it again.
  moveSpeed = movePic;
  if (CamMove* cam = componentAt<CamMove>(s, kMainCamera)) cam->x_rotM = cam->y_rotM = cam->y_rot = cam->x_rot = 0;
}

void Map::ButtonMapMode() {
  Scene& s = scene();
  RandomSource& rnd = s.random();
  const double now = s.time().time;
  // All three deadlines restart from now; otherwise those that passed while the map was closed
  // would fire on the first frame.
  timeDate = now + dateDelay;
  timeAir = now + rnd.range(minAir, maxAir);
  timeConvoi = now + rnd.range(minConvoi, minConvoi + delayCon);
  Office* office = controller<Office>(s);
  ButtonManager* helm = controller<ButtonManager>(s);
  if (office) office->offButOffice();
  if (helm) {
    helm->aroundButton();
    helm->OffButtonMove();
    helm->offImage();
  }
  if (GameObject* m = mapObj.get()) m->setActive(true);
  mapMode = true;
  showControls(true);
  for (auto* r : {&moveObj, &fon})
    if (GameObject* o = r->get()) o->setActive(true);

  if (GameObject* sl = sliderScale.get())
    if (auto* slider = sl->get<Slider>()) slider->value = curSlider;
  mapScale = Vec3(curSlider * scaleMap, curSlider * scaleMap, 1);
  if (GameObject* chart = mapObj.get()) {
    chart->transform().setLocalScale(mapScale);
    // The chart's anchored position is that of its centre, so half the scaled size, 3900 by
    // 2802.75 at scale 1.5, puts its lower-left corner at the canvas corner.
    offSetMap = kChartSize * mapScale * 0.5f;
    offSetMap.z = 0;
    setAnchored(*chart, offSetMap);
  }
  // Needs the new mapScale, from which the marker size follows.
  fitMarkers();
  pointA = arrayPoint[0] = iconLocal();

  CamMove* cam = componentAt<CamMove>(s, kMainCamera);
  if (cam) cam->offDeepWater();
  ButtonManager::ElectricLvl = 100;
  if (office) office->searchOther();
  layTiles();

  if (CamMove::premPlayer) {
    GameObject* boat = s.find("player");
    terain = s.findWithTag("Terrain");
    if (boat && terain && Boat) {
      Transform& t = boat->transform();
      // The terrain's shift and the boat's own travel add up: terrain x -38461.5 and boat x 1923.1
      // give map x 2100.
      setAnchored(*Boat, mapPositionOf(terain->transform().position(), t.position()));
      // Yaw and the icon's z angle run in opposite senses, hence the minus; closeButton applies it
      // again on the way back.
      Boat->transform().setLocalEulerAngles(Vec3(0, 0, -t.eulerAngles().y));
      // Taken a second time because the icon has just moved, and the route starts from slot 0.
      pointA = arrayPoint[0] = iconLocal();
    }
    if (helm) helm->stopMove();
    CamMove::premPlayer = false;
    // Only after the position and heading have been read from the boat.
    if (boat) s.destroy(*boat);
    if (cam) cam->resetTime();
  }
  // Last, because it needs the final scale and icon position.
  buttonCenter();
}

void Map::layTiles() {
  GameObject* back = fon.get();
  GameObject* tile = zapol.get();
  if (!back || !tile) return;
  const Vec2 size = scene().ui().canvasSize();
  if (auto* w = back->get<Widget>()) w->sizeDelta = size;
  // One tile more than the whole tiles that fit, and the loops include the upper bound: a canvas
  // of 1920 by 1080 gets 5 columns and 4 rows.
  const int across = static_cast<int>(size.x / kTileSide) + 1, up = static_cast<int>(size.y / kTileSide) + 1;
  for (int i = 0; i <= across; ++i) {
    for (int j = 0; j <= up; ++j) {
      GameObject& copy = scene().instantiateChild(*tile, *back);
      copy.setActive(true);
      setAnchored(copy, Vec3(kTileSide * static_cast<float>(i), kTileSide * static_cast<float>(j), 0));
    }
  }
}

// Does nothing without a boat, so callers run makeBoatIfMissing first.
void Map::placeBoatAtOrigin(float heading) {
  if (GameObject* boat = scene().find("player")) {
    boat->transform().setPosition(Vec3(0, ButtonManager::standDept, 0));
    boat->transform().setEulerAngles(Vec3(0, heading, 0));
  }
}

// The boat removed on opening is made again by the camera a second later; a map closed (or a game
// continued) sooner makes it now, before the world is placed around it.
void Map::makeBoatIfMissing() {
  if (!scene().find("player"))
    if (Office* office = controller<Office>(scene())) office->createSub();
}

void Map::closeButton() {
  Scene& s = scene();
  PrefStore& prefs = s.prefs();
  makeBoatIfMissing();
  // Without an icon xA and yA keep their earlier values.
  if (GameObject* icon = Boat.get()) {
    xA = anchoredOf(*icon).x;
    yA = anchoredOf(*icon).y;
  }
  if (!terain) searchTerrain();
  if (GameObject* t = terain.get()) {
    // The inverse of mapPositionOf for a boat at the origin: map x 2100 puts the terrain at x
    // -40384.6.
    t->transform().setPosition(Vec3(xA * -kWorldPerMapUnit, terrainHeight(Menu::blackSeaMap), yA * -kWorldPerMapUnit));
    prefs.setInt("numSea", Menu::blackSeaMap ? 1 : 0);
    prefs.setFloat("xPointTer", t->transform().position().x);
    prefs.setFloat("zPointTer", t->transform().position().z);
  }
  prefs.setInt("BoatTask", Menu::numBoat);
  prefs.setFloat("xPointTask", Scenario::pointTask.x);
  prefs.setFloat("yPointTask", Scenario::pointTask.y);
  prefs.setInt("taskStep", Scenario::numMaxFin);
  prefs.setInt("taskStepCur", Scenario::numFin);
  const float z = Boat ? Boat->transform().localEulerAngles().z : 0.0f;
  placeBoatAtOrigin(-z);
  // The icon heads along its own up axis, so adding 90 gives its bearing counted from the x axis.
  ButtonManager::angleMap = z + 90;
  if (ButtonManager* helm = controller<ButtonManager>(s)) helm->setAngleMap();
  prefs.setFloat("angleBoat", -z);
  BlackImage::startFade(blackImage.get());
  s.scheduler().invoke(*this, "close", kScreenChangeDelay);
}

void Map::close() {
  Scene& s = scene();
  if (GameObject* c = imConvoi.get()) c->setActive(false);
  statBrush = false;
  if (GameObject* b = buttonBrush.get())
    if (auto* img = b->get<Image>()) img->color = Color{};
  ButtonManager* helm = controller<ButtonManager>(s);
  if (helm) {
    helm->OnButtonMove();
    helm->onImage();
  }
  destroyTagged("zapol");
  showControls(false);
  for (auto* r : {&moveObj, &fon, &mapObj})
    if (GameObject* o = r->get()) o->setActive(false);
  mapMode = false;
  // What follows only gives the helm its orders: full with waypoints still ahead, stopMove
  // without.
  if (!helm) return;
  if (curNumPoint > 1)
    helm->full();
  else
    helm->stopMove();
}

// Writes the port into the saved values instead of returning it, so loadSaveGame reads a replaced
// place just like a saved one. Any numSea other than 1 means the Barents Sea.
void Map::takeHomePort() {
  PrefStore& prefs = scene().prefs();
  const bool blackSea = prefs.getInt("numSea") == 1;
  const Vec3 port = blackSea ? Menu::portNov : Menu::portVarandey;
  prefs.setFloat("xPointTer", port.x);
  prefs.setFloat("zPointTer", port.z);
  prefs.setFloat("angleBoat", blackSea ? Menu::novRot : Menu::varaRot);
}

// The checks come before anything is placed, since the terrain, task and boat below are all set
// from the checked values.
void Map::loadSaveGame() {
  Scene& s = scene();
  PrefStore& prefs = s.prefs();
  makeBoatIfMissing();
  // A saved place that is missing, off the chart or on land would leave the boat ashore: the sea's home
  // port stands in for it.
  const bool placed = prefs.hasKey("xPointTer") && prefs.hasKey("zPointTer");
  // mapPositionOf drops the sign of the terrain's offset, so the test below asks for negative
  // values itself. The chart's far edge in x, 5200 map units, lies at about -100000.
  const Vec3 onChart = mapPositionOf(Vec3(prefs.getFloat("xPointTer"), 0, prefs.getFloat("zPointTer")), Vec3(0.0f));
  // (a place of the wrong type reads 0: the chart's corner, outside as well)
  const bool inside = prefs.getFloat("xPointTer") < 0 && prefs.getFloat("zPointTer") < 0 && onChart.x < kChartSize.x &&
                      onChart.y < kChartSize.y;
  // coastAt measures from the centre, hence the subtraction. It reads the chart in use, so the
  // saved sea's chart has to be taken before this runs.
  if (!placed || !inside || coastAt(onChart - kChartCentre)) takeHomePort();
  // Step counters out of their range are brought back into it, so the task can still be completed.
  const int steps = prefs.getInt("taskStep");
  if (steps < kTaskStepsMin || steps > kTaskStepsMax) prefs.setInt("taskStep", kTaskStepsMax);
  const int done = prefs.getInt("taskStepCur");
  // Compared with the target after its own repair above; a count equal to the target also goes
  // back to 0.
  if (done < 0 || done >= prefs.getInt("taskStep")) prefs.setInt("taskStepCur", 0);

  terain = s.findWithTag("Terrain");
  if (GameObject* t = terain.get())
    t->transform().setPosition(
        Vec3(prefs.getFloat("xPointTer"), terrainHeight(prefs.getInt("numSea") == 1), prefs.getFloat("zPointTer")));
  // Set before setTask is called, so the scenario finds the saved point in place.
  Scenario::pointTask = Vec3(prefs.getFloat("xPointTask"), prefs.getFloat("yPointTask"), 0);
  if (Scenario* sc = controller<Scenario>(s)) sc->setTask();
  if (ButtonManager* helm = controller<ButtonManager>(s)) {
    helm->OnButtonMove();
    helm->onImage();
  }
  // The heading is read only now, so it is the port's if the place was replaced.
  placeBoatAtOrigin(prefs.getFloat("angleBoat"));
}

}  // namespace ballast
