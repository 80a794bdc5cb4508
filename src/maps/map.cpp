/*
 * Runs each frame of the open map and swaps the chart between the two seas. While mapMode is set,
 * update eases the pan handle toward the pointer with the chart carried along, then runs the
 * calendar, the route and the encounter timers in that order. A sea change replaces the terrain,
 * pictures and port markers from one table per sea. The chart picture is cached for the coast and
 * convoy tests, so it has to be taken again whenever the chart's sprite changes.
 */
#include "maps/map.h"

#include "maps/chart_widgets.h"
#include "platform/picture_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {

void Map::start() {
  if (GameObject* c = imConvoi.get()) c->setActive(false);
  takeChart();
  showControls(false);
  for (auto* r : {&moveObj, &fon, &mapObj})
    if (GameObject* o = r->get()) o->setActive(false);
  // With the default settings this gives 10 and 120, so a convoy delay is drawn from 10 to 130 s
  // until longTask sets other bounds.
  minConvoi = minC * stepCon;
  delayCon = delC * stepCon;
  curSlider = 3;
  if (GameObject* s = sliderScale.get())
    if (auto* sl = s->get<Slider>()) sl->value = curSlider;
}

void Map::update(float dt) {
  if (!mapMode) return;
  if (GameObject* h = moveObj.get()) {
    const Vec3 at = anchoredOf(*h);
    // The share of the remaining way is capped at 1, so a long frame lands on the pointer instead
    // of passing it; at step 3.5 a 0.02 s frame covers 7 percent.
    const Vec3 next = at + (mousePos - at) * std::min(1.0f, step * dt);
    setAnchored(*h, next);
    if (GameObject* chart = mapObj.get()) setAnchored(*chart, next + grab_);
  }
  findDate();
  if (curNumPoint > 1) travel(dt);
  encounterTimers();
}

void Map::showControls(bool shown) {
  for (auto* r : {&buttonBrush, &CenterButton, &buttonReset, &sliderScale, &touchPanel, &buttonClose})
    if (GameObject* o = r->get()) o->setActive(shown);
}

Vec3 Map::iconLocal() const {
  const GameObject* b = Boat.get();
  return b ? chartLocal(*b) : Vec3(0.0f);
}

// Without a chart the answer is water. The chart's centre, local (0, 0), reads pixel (1024, 735).
bool Map::coastAt(Vec3 local) const {
  if (!chart_) return false;
  return chart_->grayscale(chartPixelX(local.x), chartPixelY(local.y)) <= kCoastGrey;
}

void Map::takeChart() {
  // Cleared first, so a missing widget or image leaves null rather than the other sea's chart.
  chart_ = nullptr;
  if (GameObject* m = imMap.get())
    if (const auto* img = m->get<Image>()) chart_ = PictureStore::instance().find(img->sprite);
}

void Map::onMap() {
  if (GameObject* o = moveObj.get()) o->setActive(true);
  if (GameObject* o = mapObj.get()) o->setActive(true);
}

void Map::offMap() {
  if (GameObject* o = moveObj.get()) o->setActive(false);
  if (GameObject* o = mapObj.get()) o->setActive(false);
}

void Map::searchTerrain() { terain = scene().findWithTag("Terrain"); }

namespace {
// One sea's terrain, pictures and port markers.
struct SeaLook {
  Ref<GameObject> Map::*shown;
  Ref<GameObject> Map::*hidden;
  std::string Map::*background;
  std::string Map::*chart;
  Vec3 Map::*ports[3];
};
constexpr SeaLook kBlackSea{&Map::terBlack, &Map::terBar, &Map::fonMapBlack, &Map::mapBlack,
                            {&Map::sev, &Map::nov, &Map::odes}};
constexpr SeaLook kBarentsSea{&Map::terBar, &Map::terBlack, &Map::fonMapBar, &Map::mapBar,
                              {&Map::mur, &Map::varand, &Map::arh}};

void switchSea(Map& m, const SeaLook& sea) {
  if (GameObject* t = (m.*sea.hidden).get()) t->setActive(false);
  if (GameObject* t = (m.*sea.shown).get()) t->setActive(true);
  if (GameObject* f = m.imageFonMap.get())
    if (auto* img = f->get<Image>()) img->sprite = m.*sea.background;
  if (GameObject* c = m.imMap.get())
    if (auto* img = c->get<Image>()) img->sprite = m.*sea.chart;
  Ref<GameObject>* areas[3] = {&m.area1, &m.area2, &m.area3};
  for (int i = 0; i < 3; ++i)
    if (GameObject* a = areas[i]->get()) setChartLocal(*a, m.*sea.ports[i]);
}
}  // namespace

void Map::terrainBlack() {
  switchSea(*this, kBlackSea);
  // Has to follow switchSea, which sets the sprite that takeChart reads.
  takeChart();
}

void Map::terrainBar() {
  switchSea(*this, kBarentsSea);
  takeChart();
}

// buttonMap and closeButton hand the scheduler the names "ButtonMapMode" and "close", so renaming
// either operation means changing the string there too.
void Map::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Map, MAP_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Map, MAP_ROUTE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Map, MAP_ENCOUNTER_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Map, MAP_SCENE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, Map,
                              buttonMap, ButtonMapMode, closeButton, close, downMouse, moveMap, sliderDown,
                              sliderScaleMap, buttonCenter, brashButton, resetButton, paintPoint, DrawLine,
                              createNewPoint, destroyWay, onMap, offMap, longTask, findDate, loadSaveGame,
                              searchTerrain, terrainBlack, terrainBar);
}

}  // namespace ballast
