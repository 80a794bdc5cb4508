/*
 * Lets the player draw a chain of waypoints and moves the boat's icon along it. Slot 0 of
 * arrayPoint is the icon and slots 1 to curNumPoint - 1 are the waypoints ahead, measured from the
 * chart's centre, so a curNumPoint of 1 means no route. paintPoint appends a slot with its marker
 * and segment, travel steers for slot 1, and reachWaypoint shifts the slots down. The segment
 * leaving the icon carries its own tag and is reshaped as the icon moves; the later ones are
 * rebuilt at each waypoint.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boat/button_manager.h"
#include "boat/message_colours.h"
#include "game/controllers.h"
#include "maps/chart_widgets.h"
#include "maps/map.h"
#include "maps/map_texts.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
constexpr Color kBrushOn{0, 1, 0, 1};
// Below this chart scale markers and segments grow so that they keep their size on screen.
constexpr float kReadableScale = 0.9f;
}  // namespace

void Map::brashButton() {
  statBrush = !statBrush;
  if (GameObject* b = buttonBrush.get())
    if (auto* img = b->get<Image>()) img->color = statBrush ? kBrushOn : Color{};
}

// The pivot is the middle of the left end, so the segment starts at from and turns about it. From
// (0, 0) to (30, 40) it is 50 long and turned 53.1 degrees. Only its thickness is scaled, since a
// scaled length would miss the end point.
void Map::shapeSegment(GameObject& seg, Vec3 from, Vec3 to) const {
  if (auto* w = seg.get<Widget>()) {
    w->anchorMin = w->anchorMax = Vec2(0.0f);
    w->pivot = Vec2(0, 0.5f);
    w->sizeDelta = Vec2(glm::length(Vec2(to - from)), lineWidth);
  }
  seg.transform().setLocalScale(Vec3(1, markerScale(), 1));
  setChartLocal(seg, from);
  seg.transform().setLocalEulerAngles(Vec3(0, 0, std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg));
}

void Map::paintPoint() {
  // The arrays hold kRouteCapacity slots, so a larger maxPoint must not raise the limit.
  const int limit = std::min(maxPoint, kRouteCapacity);
  GameObject* chart = mapObj.get();
  if (curNumPoint >= limit || curNumPoint < 1 || !chart) return;
  Vec3 local = (mousePos - anchoredOf(*chart)) / mapScale;
  local.z = 0;
  // The slot is not in use until curNumPoint grows, so a point dropped below leaves the route as
  // it was. At scale 1.5 the spacing of 30 canvas units is 20 on the chart.
  arrayPoint[curNumPoint] = local;
  // too close to the previous point: dropped
  if (glm::length(local - arrayPoint[curNumPoint - 1]) <= minPointDistance / mapScale.x) return;
  if (GameObject* tpl = point.get(); tpl && tpl->transform().parent()) {
    GameObject& marker = scene().instantiateChild(*tpl, tpl->transform().parent()->gameObject());
    marker.setActive(true);
    marker.transform().setLocalScale(Vec3(markerScale(), markerScale(), 1));
    setChartLocal(marker, local);
  }
  pointA = arrayPoint[curNumPoint - 1];
  pointB = arrayPoint[curNumPoint];
  // Drawn before the count grows: DrawLine takes a count of 1 to mean the segment that leaves the
  // icon.
  DrawLine();
  ++curNumPoint;
}

void Map::DrawLine() {
  GameObject* tpl = line.get();
  if (!tpl || !tpl->transform().parent()) return;
  GameObject& seg = scene().instantiateChild(*tpl, tpl->transform().parent()->gameObject());
  seg.setActive(true);
  seg.setName(std::to_string(curNumPoint));
  if (curNumPoint == 1) {
    lineCur = &seg;
    // The separate tag keeps this segment alive when destroyWay clears the others.
    seg.setTag("line1");
  }
  shapeSegment(seg, pointA, pointB);
}

void Map::createNewPoint() {
  GameObject* tpl = line.get();
  if (!tpl || !tpl->transform().parent()) return;
  // Starts at 2 because the segment into slot 1 is lineCur, which travel reshapes. With a count of
  // 4 this draws 1 to 2 and 2 to 3.
  for (int k = 2; k < curNumPoint; ++k) {
    GameObject& seg = scene().instantiateChild(*tpl, tpl->transform().parent()->gameObject());
    seg.setActive(true);
    seg.setName(std::to_string(curNumPoint));
    shapeSegment(seg, arrayPoint[k - 1], arrayPoint[k]);
  }
}

// At chart scale 0.5 the factor is 1.8, which shows as 0.9 on screen; from 0.9 upward it stays 1.
float Map::markerScale() const { return std::max(1.0f, kReadableScale / mapScale.x); }

void Map::fitMarkers() {
  const Vec3 s(markerScale(), markerScale(), 1);
  for (auto* r : {&Boat, &imConvoi, &area1, &area2, &area3})
    if (GameObject* o = r->get()) o->transform().setLocalScale(s);
  for (const char* tag : {"point", "line", "line1"}) {
    std::vector<GameObject*> found;
    scene().findAllWithTag(tag, found);
    for (GameObject* o : found) o->transform().setLocalScale(tag[0] == 'p' ? s : Vec3(1, s.y, 1));
  }
}

void Map::destroyTagged(const char* tag) {
  std::vector<GameObject*> found;
  scene().findAllWithTag(tag, found);
  for (GameObject* o : found) scene().destroy(*o);
}

void Map::destroyWay() {
  destroyTagged("point");
  destroyTagged("line");
}

void Map::resetButton() {
  destroyWay();
  if (GameObject* l = scene().findWithTag("line1")) scene().destroy(*l);
  curNumPoint = 1;
  if (GameObject* b = barier.get()) b->setActive(false);
}

void Map::travel(float dt) {
  GameObject* icon = Boat.get();
  if (!icon) return;
  targetPoint = arrayPoint[1];
  Vec3 at = moveTowards(iconLocal(), targetPoint, moveSpeed * dt);
  at.z = 0;
  setChartLocal(*icon, at);
  // Tested at the new position, so the icon has already moved onto the coast when the route is
  // dropped.
  if (coastAt(at)) {
    resetButton();
    if (const char* text = kCoastClose.in(Menu::lng)) ButtonManager::message = text;
    ButtonManager::textColor = kDangerRed;
    if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->showTextScreen();
    // the route is gone: nothing is left to steer for or reach this frame
    return;
  }
  const Vec3 toTarget = targetPoint - at;
  // A zero vector has no direction and cannot be normalized.
  if (glm::length(toTarget) > 0) {
    const Vec3 d = glm::normalize(toTarget);
    const Vec3 up = icon->transform().localRotation() * Vec3(0, 1, 0);
    // The z of the cross product is the sine of the angle to the target: its sign picks the side
    // to turn to, and the turn slows as the heading lines up, to half the rate at 30 degrees.
    icon->transform().rotateLocal(Vec3(0, 0, 1), glm::cross(up, d).z * rotateSpeed * dt);
  }
  arrayPoint[0] = at;
  if (GameObject* first = lineCur.get()) shapeSegment(*first, arrayPoint[0], arrayPoint[1]);
  if (glm::length(targetPoint - at) <= minDistTarget) reachWaypoint();
}

void Map::reachWaypoint() {
  --curNumPoint;
  if (curNumPoint >= 2) {
    // Moves each slot down by one: with three waypoints the count goes from 4 to 3 and slots 1 to
    // 3 become 0 to 2. Slot 0 then holds the waypoint just reached until travel writes the icon's
    // position there.
    for (int k = 0; k < curNumPoint; ++k) arrayNew[k] = arrayPoint[k + 1];
    arrayPoint.fill(Vec3(0.0f));
    arrayPoint[0] = iconLocal();
    for (int k = 0; k < curNumPoint; ++k) arrayPoint[k] = arrayNew[k];
    destroyWay();
    createNewPoint();
    return;
  }
  // That was the last waypoint, and the count of 1 already stops travel.
  if (GameObject* l = scene().findWithTag("line1")) scene().destroy(*l);
  destroyWay();
  if (GameObject* b = barier.get()) b->setActive(false);
}

}  // namespace ballast
