/*
 * Builds the map screen: a background, the chart with its markers and route layer, and above them
 * the touch surface, buttons and zoom slider. The widgets are stored in Map's fields, and the
 * controls are bound to Map's operations by name. Creation order matters, since later siblings lie
 * over earlier ones. Map's picture names are filled in before the chart is built from them, and
 * the HUD's message line is raised once everything else exists.
 */
#include "boat/button_manager.h"
#include "maps/chart_frame.h"
#include "maps/map.h"
#include <string>

#include "platform/game_object.h"
#include "platform/ui/widgets.h"
#include "scene/map_pictures.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kBottomLeft(0, 0), kCentre(0.5f), kTopRight(1, 1), kRight(1, 0.5f), kBottom(0.5f, 0);
// Zero alpha hides a widget without deactivating it, so it can still take pointer events or hold
// children.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kSliderTrack{0.08f, 0.1f, 0.12f, 0.55f};
constexpr Color kRouteInk{0.72f, 0.08f, 0.08f, 0.9f};
// The zoom slider's range: the chart's scale is the slider's value times Map.scaleMap.
constexpr float kSliderMin = 0.6f, kSliderMax = 5;
const Vec2 kControlSize(130, 130);

// Anchors at opposite corners with a zero sizeDelta give the widget its parent's full size. The
// position is left alone, so callers create the widget at zero offset.
void stretch(GameObject& o) {
  auto* w = o.get<Widget>();
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  w->pivot = Vec2(0.0f);
  w->sizeDelta = Vec2(0.0f);
}

// A marker on the chart, placed from the chart's lower-left corner and centred on its place.
GameObject& chartMarker(WidgetFactory& ui, GameObject& parent, const char* name, Vec2 size, const char* sprite) {
  GameObject& o = ui.image(parent, name, kBottomLeft, kChartCentre, size, sprite);
  o.get<Widget>()->pivot = kCentre;
  o.get<Widget>()->raycastTarget = false;
  return o;
}

void buildChart(Map& map, SceneParts& parts, WidgetFactory& ui) {
  GameObject& back = ui.image(*parts.canvas, "fon", kBottomLeft, Vec2(0.0f), Vec2(1920, 1080), map.fonMapBlack);
  back.get<Widget>()->pivot = Vec2(0.0f);
  back.get<Widget>()->raycastTarget = false;
  map.fon = map.imageFonMap = &back;
  GameObject& tile = ui.image(back, "zapol", kBottomLeft, Vec2(0.0f), Vec2(512, 512), "map_grid");
  tile.get<Widget>()->pivot = Vec2(0.0f);
  tile.get<Widget>()->raycastTarget = false;
  tile.setTag("zapol");
  tile.setActive(false);
  map.zapol = &tile;

  // With the pivot at its middle the chart scales about its own centre, and at zero offset that
  // centre starts on the canvas's lower-left corner.
  GameObject& chart = ui.image(*parts.canvas, "mapObj", kBottomLeft, Vec2(0.0f), Vec2(kChartSize), map.mapBlack);
  chart.get<Widget>()->pivot = kCentre;
  chart.get<Widget>()->raycastTarget = false;
  map.mapObj = map.imMap = &chart;
  parts.mapPicture = &chart;
  GameObject* areas[3];
  // Index 0 becomes area1. All three markers start stacked at the chart's centre.
  for (int i = 0; i < 3; ++i) {
    areas[i] = &chartMarker(ui, chart, ("area" + std::to_string(i + 1)).c_str(), Vec2(110, 110), "map_port");
  }
  map.area1 = areas[0];
  map.area2 = areas[1];
  map.area3 = areas[2];
  GameObject& barrier = chartMarker(ui, chart, "barier", Vec2(40, 40), "map_point");
  barrier.setActive(false);
  map.barier = &barrier;
  map.imConvoi = &chartMarker(ui, chart, "imConvoi", Vec2(90, 90), "map_convoy");

  // Route markers and segments are copied into this layer, under the boat's icon.
  GameObject& route = ui.image(chart, "route", kBottomLeft, Vec2(0.0f), Vec2(0.0f), "", kClear);
  // Sharing the chart's size and lower-left origin lets chart coordinates be used unchanged inside
  // the route layer.
  stretch(route);
  route.get<Widget>()->raycastTarget = false;
  GameObject& pointTpl = chartMarker(ui, route, "point", Vec2(34, 34), "map_point");
  pointTpl.setTag("point");
  // The template itself stays hidden; only its copies are meant to show.
  pointTpl.setActive(false);
  map.point = &pointTpl;
  GameObject& lineTpl = ui.image(route, "line", kBottomLeft, Vec2(0.0f), Vec2(1, map.lineWidth), "", kRouteInk);
  lineTpl.get<Widget>()->raycastTarget = false;
  lineTpl.setTag("line");
  lineTpl.setActive(false);
  map.line = &lineTpl;

  GameObject& centre = chartMarker(ui, chart, "centrIm", Vec2(1, 1), "");
  // The colour is cleared afterwards because chartMarker takes no colour. As a child of the chart,
  // this unseen point moves and scales with it.
  centre.get<Image>()->color = kClear;
  map.centrIm = &centre;
  map.Boat = &chartMarker(ui, chart, "Boat", Vec2(26, 52), "map_boat");

  GameObject& handle = ui.image(*parts.canvas, "moveObj", kBottomLeft, Vec2(0.0f), Vec2(1, 1), "", kClear);
  handle.get<Widget>()->raycastTarget = false;
  map.moveObj = &handle;
}

void buildControls(Map& map, SceneParts& parts, WidgetFactory& ui) {
  // Made after the chart and before the buttons, so it receives drags across the chart while the
  // controls above it keep their own presses. Creating it last would cover them.
  GameObject& panel = ui.image(*parts.canvas, "touchPanel", kBottomLeft, Vec2(0.0f), Vec2(0.0f), "", kClear);
  stretch(panel);
  ui.onPointer(panel, *parts.controllers, "Map", "downMouse", "moveMap");
  map.touchPanel = &panel;
  // The three buttons at the right edge stand 160 apart (220, 60, -100), which leaves 30 between
  // discs 130 high.
  map.buttonBrush = &ui.button(*parts.canvas, "buttonBrush", kRight, Vec2(-110, 220), kControlSize, "button_round",
                               "Map", "brashButton", "✎");
  map.CenterButton = &ui.button(*parts.canvas, "CenterButton", kRight, Vec2(-110, 60), kControlSize, "button_round",
                                "Map", "buttonCenter", "◎");
  map.buttonReset = &ui.button(*parts.canvas, "buttonReset", kRight, Vec2(-110, -100), kControlSize, "button_round",
                               "Map", "resetButton", "↺");
  map.buttonClose = &ui.button(*parts.canvas, "buttonClose", kTopRight, Vec2(-110, -110), kControlSize,
                               "button_round", "Map", "closeButton", "✕");
  GameObject& slider = ui.image(*parts.canvas, "sliderScale", kBottom, Vec2(0, 90), Vec2(760, 70), "", kSliderTrack);
  auto& s = slider.add<Slider>();
  s.minValue = kSliderMin;
  s.maxValue = kSliderMax;
  s.value = map.curSlider;
  // Bound after the starting value is set, so that assignment has no callback to reach.
  s.onValueChanged = Binding{parts.controllers, "Map", "sliderScaleMap"};
  ui.onPointer(slider, *parts.controllers, "Map", "sliderDown", "");
  map.sliderScale = &slider;
}
}  // namespace

void buildMapScreen(SceneParts& parts, WidgetFactory& ui) {
  defineMapPictures();
  Map& map = *parts.map;
  // These must be set before buildChart, which reads the two black names for the first pictures.
  map.fonMapBlack = "map_table_black";
  map.fonMapBar = "map_table_barents";
  map.mapBlack = "chart_black";
  map.mapBar = "chart_barents";
  buildChart(map, parts, ui);
  buildControls(map, parts, ui);
  // the message line reads over the map as well
  if (GameObject* line = parts.helm->owerText.get()) line->transform().setAsLastSibling();
}

}  // namespace ballast
