/*
 * Decides when travel on the map is interrupted and moves the calendar and the task forward. Two
 * deadlines in scene time, one for an air encounter and one for a convoy, close the map when they
 * pass and then tell the helm and the scenario. The convoy also needs a patch of open water near
 * the icon. The task check changes the bounds of the convoy delay, which take effect when the next
 * delay is drawn.
 */
#include <cmath>

#include "boat/button_manager.h"
#include "game/controllers.h"
#include "maps/chart_widgets.h"
#include "maps/map.h"
#include "maps/scenario.h"
#include "platform/scene.h"
#include "platform/texture.h"

namespace ballast {

namespace {
// The last day of the game's year.
constexpr int kLastDay = 364;
// A convoy search tries this many bearings and walks each circle in steps of this many radians.
constexpr int kConvoyTries = 30;
constexpr float kCircleStep = 0.05f, kFullCircle = 6.28f;
// Inside this many map units of the task point a check counts toward the task.
constexpr float kTaskRadius = 320;
}  // namespace

void Map::findDate() {
  const double now = scene().time().time;
  // The next deadline counts from now, not from the old one, so a long gap adds one day and not
  // several. Day 364 is followed by day 1.
  if (timeDate >= now) return;
  if (++ButtonManager::curDate > kLastDay) ButtonManager::curDate = 1;
  timeDate = now + dateDelay;
  if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->calcDate();
}

void Map::encounterTimers() {
  Scene& s = scene();
  ButtonManager* helm = controller<ButtonManager>(s);
  Scenario* task = controller<Scenario>(s);
  if (timeAir < s.time().time) {
    // Closing comes first: it makes the boat if there is none and puts it at the origin before the
    // encounter is created.
    closeButton();
    if (helm) helm->airDetect();
    timeAir = s.time().time + s.random().range(minAir, maxAir);
    if (task) task->createAir();
    if (helm) helm->offButtonMap();
    timeDate = s.time().time + dateDelay;
  }
  if (timeConvoi < s.time().time) {
    const bool found = searchConvoy();
    // Drawn again even when no water was found, so a failed search waits out a new delay instead
    // of repeating every frame.
    timeConvoi = s.time().time + s.random().range(minConvoi, minConvoi + delayCon);
    if (!found) return;
    if (GameObject* c = imConvoi.get()) {
      c->setActive(true);
      setChartLocal(*c, Vec3(static_cast<float>(xConvoi), static_cast<float>(yConvoi), 0));
    }
    closeButton();
    if (helm) helm->convoiDetect();
    if (task) task->createConvoi();
    if (helm) helm->offButtonMap();
    // The map keeps updating until close() runs, so zero speed holds the icon still meanwhile;
    // buttonMap restores the speed.
    moveSpeed = 0;
    timeDate = s.time().time + dateDelay;
  }
}

// Picks a random bearing at rConvoi from the icon and samples the rim of a circle around that
// spot, about 126 points, giving up on the first dark one. With the icon at (0, 0) and bearing 0
// the spot is (30, 0), pixel (1035, 735), and the rim spans columns 1025 to 1045. xConvoi and
// yConvoi keep the last spot tried, so they count only when this returns true.
bool Map::searchConvoy() {
  if (!chart_) return false;
  const Vec3 at = iconLocal();
  for (int attempt = 0; attempt < kConvoyTries; ++attempt) {
    angleConvoi = scene().random().range(0.0f, kFullCircle);
    xConvoi = static_cast<int>(at.x + rConvoi * std::cos(angleConvoi));
    yConvoi = static_cast<int>(at.y + rConvoi * std::sin(angleConvoi));
    const double cx = static_cast<int>(static_cast<double>(xConvoi + static_cast<int>(kChartCentre.x)) / kMapUnitsPerPixel);
    const double cy = static_cast<int>((static_cast<double>(yConvoi) + kChartCentre.y) / kMapUnitsPerPixel);
    bool sea = true;
    for (float a = 0; a < kFullCircle && sea; a += kCircleStep)
      sea = chart_->grayscale(static_cast<int>(radCheck * std::cos(a) + cx), static_cast<int>(radCheck * std::sin(a) + cy)) >=
            kCoastGrey;
    if (sea) return true;
  }
  return false;
}

void Map::longTask() {
  if (!mapMode) return;
  const Vec3 at = iconLocal();
  const int x = static_cast<int>(at.x + kChartCentre.x), y = static_cast<int>(at.y + kChartCentre.y);
  const float dx = static_cast<float>(x - static_cast<int>(Scenario::pointTask.x));
  const float dy = static_cast<float>(y - static_cast<int>(Scenario::pointTask.y));
  if (std::sqrt(dx * dx + dy * dy) >= kTaskRadius) {
    // With the defaults convoys come after 10 to 90 s out here and after 5 to 65 s near the task
    // point.
    minConvoi = minC * stepCon;
    delayCon = stepCon / 1.5f * delC;
    return;
  }
  minConvoi = minC;
  delayCon = delC;
  // Each check near the point adds one, and the task ends on the check that brings numFin up to
  // numMaxFin.
  if (++Scenario::numFin < Scenario::numMaxFin) return;
  Scenario::statTask = false;
  Scenario* task = controller<Scenario>(scene());
  if (task) task->colorButTask();
  Scenario::numFin = 0;
  if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->finishTask();
}

}  // namespace ballast
