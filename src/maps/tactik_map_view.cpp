/*
 * Opens, runs and closes the tactical map. Opening swaps the cameras, places a boat marker in the
 * scene and sets tacticMode, without which update returns at once; closing reverses this and
 * reopens the earlier view. While open, update glides the camera, moves the marker, steers to the
 * next waypoint and redraws the periscope line, in that order. The input handlers pass their
 * results through shared state: premCenter starts the glide, curvePrem admits taps to the route
 * and realTime mirrors the time scale.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "boat/button_manager.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "maps/cam_move.h"
#include "maps/tactik_map.h"
#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// The top view looks down from this far above the water.
constexpr float kViewHeight = 350;
// The boat marker lies this far above the water.
constexpr float kMarkerHeight = 3;
// The sea's sound while the map is open.
constexpr float kMapVolume = 0.2f;
// The glide back over the boat closes this share of the gap per second.
constexpr float kGlideRate = 7;
// The glide ends this near the boat, world units: a drifting boat is never caught exactly.
constexpr float kOverBoat = 0.05f;
// Colours of the waypoint button: off and on.
constexpr Color32 kWayOff{255, 255, 255, 255}, kWayOn{0, 255, 0, 255};

bool activeInScene(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

void setCamera(const Ref<Camera>& c, bool on) {
  if (Camera* cam = c.get()) cam->enabled = on;
}

// Slider values are whole numbers: the label shows them as decimal text.
std::string wholeText(float v) { return std::to_string(static_cast<int>(v)); }
}  // namespace

GameObject* TactikMap::boat() const { return scene().find("player"); }

void TactikMap::start() {
  setShown(linePeriscope, false);
  // One point for each counted by curNumPoint, so that tapPoint can index the last one with
  // curNumPoint - 1.
  if (LineRenderer* l = lineComponent.get()) l->positions.assign(static_cast<size_t>(curNumPoint), Vec3(0.0f));
  setShown(lineRenderer, false);
  setShown(touchWay, false);
  setShown(touchMapDrag, true);
  setShown(sliderZoomObj, false);
  setShown(closeButton, false);
  if (Image* i = imageWay.get()) i->color = Color::from32(kWayOff);
  setShown(panelTactic, false);
  setShown(tacticButton, false);
  setCamera(cam, false);
  setCamera(gameCam, true);
  if (Slider* s = sliderZoom.get()) {
    s->minValue = 1;
    s->maxValue = maxOrt;
    // With the default orthSize 10 the quotient is 0.1, raised to the minimum 1; zoomCam turns 1
    // into a view size of 10, the same as orthSize.
    s->value = std::max(s->minValue, orthSize / 100);
  }
  if (Camera* c = cam.get()) c->orthographicSize = orthSize;
  if (Slider* s = sliderTime.get()) {
    s->minValue = 1;
    s->maxValue = maxSpeedTime;
  }
  if (Text* t = speedTimeSl.get()) t->text = "1";
  setShown(slTime, false);
}

void TactikMap::buttonTacticOn() {
  GameObject* b = boat();
  // A second open, or one with no boat at sea, would lose the view to come back to.
  if (!b || tacticMode) return;
  // Recorded before the first helm call below, because buttonTacticOff relies on these four flags
  // to reopen the view that was showing.
  statGun = activeInScene(panGun);
  statMash = activeInScene(panMash);
  statRub = activeInScene(panRub);
  statPer = activeInScene(panPer);
  ButtonManager* helm = controller<ButtonManager>(scene());
  if (helm) helm->aroundButton();
  setShown(panelTactic, true);
  setShown(tacticButton, true);
  setCamera(cam, true);
  setCamera(gameCam, false);
  if (helm) {
    helm->OffButtonMove();
    helm->onLive();
  }
  tacticMode = true;
  const Vec3 at = b->transform().position();
  const float heading = b->transform().eulerAngles().y;
  if (Transform* t = camTransform.get()) {
    t->setPosition(Vec3(at.x, ButtonManager::highWater + kViewHeight, at.z));
    t->setEulerAngles(Vec3(90, 0, 0));
  }
  // A fresh marker is made at each opening and destroyed on closing; the 90 degree pitch lays it
  // flat for the camera looking straight down.
  if (GameObject* pref = repeatBoatPref.get())
    repeatBoat = &scene().instantiate(*pref, Vec3(at.x, ButtonManager::highWater + kMarkerHeight, at.z),
                                      quatFromEuler(Vec3(90, heading, 0)));
  setShown(sliderZoomObj, true);
  setShown(closeButton, true);
  setShown(linePeriscope, true);
  setShown(lineRenderer, true);
  if (LineRenderer* l = lineComponent.get(); l && !l->positions.empty())
    l->positions[0] = Vec3(ButtonManager::xPos, highLineRend, ButtonManager::zPos);
  mapModeTactic = true;
  setShown(slTime, true);
  // Does nothing without a waypoint; a route kept from an earlier opening gets its course order
  // again here.
  setDirect();
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    rig->offDeepWater();
    rig->waterOff();
  }
  scene().listener().volume = kMapVolume;
}

void TactikMap::buttonTacticOff() {
  CamMove* rig = componentAt<CamMove>(scene(), kMainCamera);
  if (rig) rig->waterOn();
  setShown(linePeriscope, false);
  setShown(panelTactic, false);
  setShown(tacticButton, false);
  setCamera(cam, false);
  setCamera(gameCam, true);
  ButtonManager* helm = controller<ButtonManager>(scene());
  if (helm) helm->OnButtonMove();
  // From here update returns early, so waypoint steering pauses. The route's points and their
  // count are kept for the next opening.
  tacticMode = false;
  if (GameObject* marker = repeatBoat.get()) scene().destroy(*marker);
  repeatBoat = nullptr;
  setShown(sliderZoomObj, false);
  setShown(closeButton, false);
  setShown(lineRenderer, false);
  mapModeTactic = false;
  setShown(slTime, false);
  // The time slider is hidden with the map, so a raised time scale has to be dropped here.
  setSlaider();
  if (wayMode) {
    if (Image* i = imageWay.get()) i->color = Color::from32(kWayOff);
    setShown(touchWay, false);
    setShown(touchMapDrag, true);
    curvePrem = false;
    wayMode = false;
  }
  // The flags are tested one by one after aroundButton; if none was set on opening, aroundButton
  // is the only view call made.
  if (helm) {
    helm->aroundButton();
    if (statMash) helm->mashGunButton();
    if (statGun) helm->parentGun();
    if (statRub) helm->rubkaWiew();
    if (statPer) helm->periscopeButton();
  }
  if (rig) rig->onOffDeptObj();
  scene().listener().volume = 1;
}

// Leaves tacticMode set, so update goes on steering along the route while this camera is off.
void TactikMap::tacCamOff() { setCamera(cam, false); }

void TactikMap::moveMap() {
  // A drag cancels a glide in progress, which would otherwise pull the camera back while the
  // player pans.
  premCenter = false;
  const Vec2 p = scene().input().pointer;
  mousePos = Vec3(p, 0);
  GameObject* b = boat();
  Transform* t = camTransform.get();
  if (!b || !t) return;
  // The distance includes the camera's height. With the boat at water level and distMap 1000, the
  // 350 units of height leave about 937 units of sideways reach; at the limit the camera glides
  // back instead of panning.
  ds = glm::length(b->transform().position() - t->position());
  if (ds >= distMap) {
    premCenter = true;
    return;
  }
  // Dividing by realTime offsets a frame time stretched by the time scale: ten times the delta at
  // x10 gives the same step as at x1.
  const float step = speedMoveReal * scene().time().delta() / realTime;
  Vec3 at = t->position();
  // The camera moves against the pointer, so the water appears to follow it; the step's length
  // comes from the zoom and frame time, not from the length of the drag.
  at.x += mousePos.x > mousePosOld.x ? -step : step;
  at.z += mousePos.y > mousePosOld.y ? -step : step;
  t->setPosition(at);
  mousePosOld = mousePos;
}

void TactikMap::zoomCam() {
  if (Slider* s = sliderZoom.get()) zoom = s->value;
  curOrtSize = zoom * minOrt;
  if (Camera* c = cam.get()) c->orthographicSize = curOrtSize;
  speedMoveReal = curOrtSize * speedMove;
  if (LineRenderer* l = lineComponent.get()) l->width = zoom / 10;
}

void TactikMap::centerCam() { premCenter = true; }

// The two touch areas are switched in opposition, so a touch either adds waypoints or pans;
// curvePrem is the flag tapPoint tests.
void TactikMap::wayButtonOn() {
  wayMode = !wayMode;
  if (Image* i = imageWay.get()) i->color = Color::from32(wayMode ? kWayOn : kWayOff);
  setShown(touchWay, wayMode);
  setShown(touchMapDrag, !wayMode);
  curvePrem = wayMode;
}

void TactikMap::changeTimeSlider() {
  const float v = sliderTime ? sliderTime->value : 1;
  // A value of 1 shows as "1" and 4 as "x4"; with no slider the scale falls back to 1.
  if (Text* t = speedTimeSl.get()) t->text = v == 1 ? wholeText(v) : "x" + wholeText(v);
  scene().time().timeScale = v;
  realTime = v;
}

// Sets the scale itself rather than relying on the slider, so normal speed returns even when no
// slider is assigned.
void TactikMap::setSlaider() {
  scene().time().timeScale = 1;
  realTime = 1;
  if (Slider* s = sliderTime.get()) {
    s->value = 1;
    if (Text* t = speedTimeSl.get()) t->text = wholeText(s->value);
  }
}

void TactikMap::update(float dt) {
  if (!tacticMode) return;
  GameObject* b = boat();
  if (!b) return;
  Transform& bt = b->transform();
  const Vec3 at = bt.position();
  if (premCenter) {
    if (Transform* t = camTransform.get()) {
      // At 0.05 s this closes 0.35 of the gap. At 0.2 s the product is 1.4, and the cap at 1 keeps
      // the camera from overshooting the boat.
      const float f = std::min(1.0f, kGlideRate * dt);
      Vec3 c = t->position();
      c.x += (at.x - c.x) * f;
      c.z += (at.z - c.z) * f;
      t->setPosition(c);
      // Over the boat on both axes: x alone could stop the glide far off along z.
      if (std::fabs(c.x - at.x) < kOverBoat && std::fabs(c.z - at.z) < kOverBoat) premCenter = false;
    }
  }
  if (GameObject* marker = repeatBoat.get()) {
    // The marker keeps its size on screen at every zoom.
    const Camera* c = cam.get();
    // A view size of 30 against orthSize 10 scales the marker by 3; without a camera or a positive
    // orthSize it stays at 1.
    marker->transform().setLocalScale(Vec3(c && orthSize > 0 ? c->orthographicSize / orthSize : 1.0f));
    marker->transform().setPosition(Vec3(at.x, ButtonManager::highWater + kMarkerHeight, at.z));
    marker->transform().setEulerAngles(Vec3(90, bt.eulerAngles().y, 0));
  }
  if (curNumPoint > 1) {
    aimAtWaypoint(bt);
    // Heading 30 and angle2 40 give 70, or -10 when gunObject.y is negative; the sum is not
    // wrapped to 0..360.
    ButtonManager::angleTarget = bt.eulerAngles().y + (gunObject.y < 0 ? -angle2 : angle2);
    if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->setAngleMapTactic();
    if (LineRenderer* l = lineComponent.get(); l && !l->positions.empty())
      l->positions[0] = Vec3(ButtonManager::xPos, highLineRend, ButtonManager::zPos);
    // Uses the targetPoint just refreshed by aimAtWaypoint. Taking the ordered depth for its
    // height keeps the line's drawing height out of the distance.
    if (glm::length(Vec3(targetPoint.x, ButtonManager::currentDept, targetPoint.z) - at) <= minDistTarget)
      nextWaypoint();
  }
  drawPeriscopeLine();
}

// Runs on each update of the open map, with or without a route. Bearing 0 points along +z and 90
// along +x, so at 90 the far end lies leight units from the boat in x.
void TactikMap::drawPeriscopeLine() {
  LineRenderer* l = periscopeLine.get();
  if (!l) return;
  l->enabled = true;
  constexpr float kDegToRad = 0.017453292f;
  zPer = ButtonManager::zPos + leight * std::cos(ButtonManager::anglePer * kDegToRad);
  xPer = ButtonManager::xPos + leight * std::sin(ButtonManager::anglePer * kDegToRad);
  l->positions.resize(2);
  l->positions[0] = Vec3(ButtonManager::xPos, highLineRend, ButtonManager::zPos);
  l->positions[1] = Vec3(xPer, highLineRend, zPer);
}

}  // namespace ballast
