/*
 * Builds the tactical map: a second, top-down camera, the route and bearing lines, the boat marker
 * template, the touch surfaces and the controls, all stored in the TactikMap on the controller
 * object. The widgets reach that controller through operation names given as strings, so renaming
 * an operation means changing it here too. The controller object, with its TactikMap, and the
 * canvas must exist before this runs.
 */
#include "maps/tactik_map.h"
#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kTopRight(1, 1), kBottomLeft(0, 0), kBottomRight(1, 0), kLeft(0, 0.5f);
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kRouteColour{1, 0.85f, 0.2f, 1}, kBearingColour{0.3f, 1, 0.4f, 1};
constexpr Color kMarkerColour{1, 0.5f, 0.1f, 1};
// The top view's camera draws over the game camera while the map is open.
constexpr int kTopViewDepth = 1;

// A flat boat shape lying in its object's x-y plane, bow up, as the marker seen from above.
std::shared_ptr<Mesh> boatMarker() {
  MeshBuilder b;
  // The hull reaches y 0.8 and the bow piece spans 0.775 to 1.025, so the two overlap slightly and
  // leave no gap.
  b.box(Vec3(0, 0, 0), Vec3(0.4f, 1.6f, 0.05f), kMarkerColour);
  b.box(Vec3(0, 0.9f, 0), Vec3(0.2f, 0.25f, 0.05f), kMarkerColour);
  return b.build();
}

// A full-screen touch surface under the map's controls.
GameObject& touchSurface(GameObject& panel, const char* name, WidgetFactory& ui) {
  GameObject& o = ui.image(panel, name, kBottomLeft, Vec2(0.0f), Vec2(0.0f), "", kClear);
  auto* w = o.get<Widget>();
  // Anchors at opposite corners with a zero size make the surface exactly as large as the panel,
  // whatever the screen's shape.
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  // Each new surface goes beneath its siblings, so touchWay, made second, ends up below
  // touchMapDrag.
  o.transform().setSiblingIndex(0);
  return o;
}

// Returns the object and writes its LineRenderer into component, so the map holds both from one
// call. The object has no parent, being part of the world and not of the canvas.
GameObject& line(Scene& scene, const char* name, Color colour, float width, Ref<LineRenderer>& component) {
  GameObject& o = scene.create(name);
  auto& l = o.add<LineRenderer>();
  l.color = colour;
  l.width = width;
  component = &l;
  return o;
}
}  // namespace

void buildTacticMap(Scene& scene, SceneParts& parts, WidgetFactory& ui) {
  TactikMap& map = *parts.controllers->get<TactikMap>();
  map.scriptObj = parts.controllers;
  // Without a game camera gameCam is simply left as it was, and the rest of the map is still
  // built.
  if (parts.camera) map.gameCam = parts.camera->get<Camera>();
  GameObject& top = scene.create("TacticCamera");
  auto& cam = top.add<Camera>();
  cam.orthographic = true;
  cam.depth = kTopViewDepth;
  cam.nearClip = 1;
  cam.fog = false;
  // Starts switched off, because its higher depth would otherwise put the top view over the game
  // from the first frame.
  cam.enabled = false;
  map.cam = &cam;
  map.camTransform = &top.transform();
  map.lineRenderer = &line(scene, "lineRenderer", kRouteColour, 1, map.lineComponent);
  map.linePeriscope = &line(scene, "linePeriscope", kBearingColour, 0.6f, map.periscopeLine);
  GameObject& marker = scene.createTemplate("repeatBoatPref");
  auto& look = marker.add<MeshRenderer>();
  look.mesh = boatMarker();
  // Unlit, so the marker keeps its full colour whatever the scene's lights do.
  look.unlit = true;
  map.repeatBoatPref = &marker;

  // The button that opens the map, beside the global map's.
  ui.button(*parts.canvas, "buttonTactic", kTopRight, Vec2(-670, -150), Vec2(110, 110), "button_round", "TactikMap",
            "buttonTacticOn", "◎");
  // The control panel, the close button and the sliders below are children of the canvas, not of
  // this panel. Being created later they lie over its touch surfaces, but hiding the panel does
  // not hide them, so the map keeps a reference to each.
  GameObject& panel = ui.image(*parts.canvas, "panelTactic", kBottomLeft, Vec2(0.0f), Vec2(0.0f), "", kClear);
  auto* pw = panel.get<Widget>();
  pw->anchorMin = Vec2(0.0f);
  pw->anchorMax = Vec2(1.0f);
  map.panelTactic = &panel;
  GameObject& drag = touchSurface(panel, "touchMapDrag", ui);
  ui.onPointer(drag, *parts.controllers, "TactikMap", "", "moveMap");
  map.touchMapDrag = &drag;
  GameObject& way = touchSurface(panel, "touchWay", ui);
  ui.onPointer(way, *parts.controllers, "TactikMap", "tapPoint", "");
  map.touchWay = &way;

  GameObject& controls = ui.image(*parts.canvas, "tacticButton", kLeft, Vec2(30, 0), Vec2(150, 520), "panel");
  map.tacticButton = &controls;
  // Both buttons hang from the panel's top left corner. They are 110 high and their offsets, -130
  // and -260, lie 130 apart, which leaves a gap of 20.
  GameObject& wayButton = ui.button(controls, "wayButton", Vec2(0, 1), Vec2(20, -130), Vec2(110, 110),
                                    "button_round", "TactikMap", "wayButtonOn", "⚑");
  map.wayButton = &wayButton;
  map.imageWay = wayButton.get<Image>();
  ui.button(controls, "centerButton", Vec2(0, 1), Vec2(20, -260), Vec2(110, 110), "button_round", "TactikMap",
            "centerCam", "⊙");
  map.closeButton = &ui.button(*parts.canvas, "closeTactic", kTopRight, Vec2(-150, -150), Vec2(110, 110),
                               "button_round", "TactikMap", "buttonTacticOff", "✕");

  GameObject& zoom = ui.slider(*parts.canvas, "sliderZoom", kBottomLeft, Vec2(300, 60), Vec2(600, 50), "TactikMap",
                               "zoomCam");
  map.sliderZoomObj = &zoom;
  map.sliderZoom = zoom.get<Slider>();
  GameObject& time = ui.slider(*parts.canvas, "sliderTime", kBottomRight, Vec2(-200, 60), Vec2(600, 50),
                               "TactikMap", "changeTimeSlider");
  // The slider stops at whole steps only, in keeping with a label that starts at "1".
  time.get<Slider>()->wholeNumbers = true;
  map.slTime = &time;
  map.sliderTime = time.get<Slider>();
  // the time scale's label starts just past the slider's end, clear of the handle standing there at x10
  GameObject& label = ui.text(time, "speedTimeSl", Vec2(1, 0.5f), Vec2(24, 0), Vec2(120, 60), "1", 44);
  // With the pivot on its left edge, the offset of 24 is the true gap after the slider. A centred
  // pivot would put the left edge of this 120-wide label at 24 - 60 = -36, over the slider.
  label.get<Widget>()->pivot = Vec2(0, 0.5f);
  label.get<Text>()->align = Text::Align::Left;
  map.speedTimeSl = label.get<Text>();
}

}  // namespace ballast
