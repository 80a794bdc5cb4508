/*
 * Turns pointer and slider input into a target for the pan handle; update then does the moving.
 * sliderDown has to run before sliderScaleMap, because it fixes the chart point that stays under
 * the screen centre while the scale changes.
 */
#include "maps/chart_widgets.h"
#include "maps/map.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"

namespace ballast {

namespace {
// The pointer's position in canvas units.
Vec3 pointerOnCanvas(Scene& s) { return Vec3(s.ui().toCanvas(s.input().pointer), 0); }

Vec3 canvasCentre(Scene& s) { return Vec3(s.ui().canvasSize() * 0.5f, 0); }
}  // namespace

// Records the gap between chart and handle, so moving the handle here does not make the chart
// jump.
void Map::grabChartAt(Vec3 canvasPoint) {
  GameObject* chart = mapObj.get();
  GameObject* handle = moveObj.get();
  if (!chart || !handle) return;
  setAnchored(*handle, canvasPoint);
  grab_ = anchoredOf(*chart) - canvasPoint;
}

void Map::downMouse() {
  mousePos = pointerOnCanvas(scene());
  grabChartAt(mousePos);
  if (statBrush) paintPoint();
}

void Map::moveMap() { mousePos = pointerOnCanvas(scene()); }

void Map::sliderDown() {
  GameObject* chart = mapObj.get();
  if (!chart) return;
  // Dividing by the scale turns canvas units into chart units: at 1.5, 300 to the right is 200 on
  // the chart.
  zoomCentre_ = (canvasCentre(scene()) - anchoredOf(*chart)) / mapScale;
  zoomCentre_.z = 0;
  if (GameObject* c = centrIm.get()) setChartLocal(*c, zoomCentre_);
}

void Map::sliderScaleMap() {
  GameObject* chart = mapObj.get();
  const Slider* slider = sliderScale ? sliderScale->get<Slider>() : nullptr;
  if (!chart || !slider) return;
  mapScale = Vec3(slider->value * scaleMap, slider->value * scaleMap, 1);
  chart->transform().setLocalScale(mapScale);
  fitMarkers();
  // Scaling shifts the held point on screen, so the handle takes it where it now lies and the
  // centre becomes its target.
  grabChartAt(anchoredOf(*chart) + zoomCentre_ * mapScale * Vec3(1, 1, 0));
  mousePos = canvasCentre(scene());
  curSlider = slider->value;
}

void Map::buttonCenter() {
  GameObject* chart = mapObj.get();
  if (!chart) return;
  grabChartAt(anchoredOf(*chart) + iconLocal() * mapScale * Vec3(1, 1, 0));
  mousePos = canvasCentre(scene());
}

}  // namespace ballast
