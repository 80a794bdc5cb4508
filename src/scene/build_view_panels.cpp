#include <array>

#include "boat/button_manager.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/hud_text_style.h"
#include "scene/scene_parts.h"
#include "scene/view_layout.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kCentre(0.5f), kTopRight(1, 1), kBottomLeft(0, 0);
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kBlack{0, 0, 0, 1};
// The round eyepiece and sight fill the screen's height; black bars close the sides.
constexpr float kEyepiece = 1080, kSideBar = 1200;
// The bearing dial of the periscope, on the black in the top right corner (its centre from that corner), right of
// the map button and above the identification read-out; its index stands on its top edge.
const Vec2 kDialAt(-150, -140), kDialSize(220, 220), kIndexSize(24, 24);
// Identification read-out: four texts in two rows of two at the right edge, under the round buttons of the top
// right and the periscope dial (their lower edges 260 and 250 from the top), above the speed panel (516 up from
// the bottom: 427 from the top on the shortest screen) and right of the message line's row. Each text on its own
// plate, as the message line is; the plates reach a little past the letters, so the cells keep them apart.
const Vec2 kReadoutCorner(-36, -268), kReadoutStep(-224, -82), kReadoutSize(190, 66);
constexpr float kReadoutFont = 28;
constexpr Color kReadoutInk{1, 1, 0.8f, 1};

void buildPeriscope(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& panel = viewSurface(ui, *parts.canvas, "panelPer");
  ui.onPointer(panel, *parts.controllers, "ButtonManager", "raySheep", "periscopeRot");
  eyepiece(ui, panel, "periscope_mask");
  GameObject& dial = ui.image(panel, "obzorRt", kTopRight, kDialAt, kDialSize, "compass_ring");
  GameObject& index = ui.image(panel, "obzorIndex", kTopRight, kDialAt + Vec2(0, kDialSize.y * 0.5f), kIndexSize,
                               "compass_marker");
  for (GameObject* o : {&dial, &index}) {
    o->get<Widget>()->pivot = kCentre;  // placed by its centre, and the dial turns about it
    passThrough(*o);
  }
  helm.panelPer = &panel;
  helm.obzorRt = &dial;
  GameObject& zoom = viewButton(ui, *parts.viewRow, "buttonKrat", kZoomSlot, "button_round", "buttonKratPress");
  GameObject& label = ui.text(zoom, "kratText", kCentre, Vec2(0.0f), Vec2(kViewButton), "x2", kViewButton.y * 0.4f,
                              Color{0.13f, 0.1f, 0.07f, 1});
  auto& click = zoom.add<AudioSource>();
  click.clip = helm.kratSound;
  helm.buttonKrat = &zoom;
  helm.kratText = &label;
  helm.krat = &click;
}

void buildTower(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& panel = viewSurface(ui, *parts.canvas, "panelBin");
  passThrough(panel);
  passThrough(ui.image(panel, "glass", kCentre, Vec2(0.0f), Vec2(2 * kEyepiece, kEyepiece), "binocular_mask"));
  helm.panelBin = &panel;
  helm.butBinokle = &viewButton(ui, *parts.viewRow, "butBinokle", kBinocularSlot, "icon_binoculars", "buttonBinOn");
}

void buildReadout(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  const std::array<std::pair<const char*, Ref<GameObject> ButtonManager::*>, 4> texts{{
      {"nameSheep", &ButtonManager::nameSheep},
      {"distSheep", &ButtonManager::distSheep},
      {"speedSh", &ButtonManager::speedSh},
      {"cource", &ButtonManager::cource},
  }};
  for (size_t i = 0; i < texts.size(); ++i) {
    // placed by their top-right corners, the type and distance in the upper row
    const Vec2 cell(static_cast<float>(1 - i % 2), static_cast<float>(i / 2));
    GameObject& o = ui.text(*parts.canvas, texts[i].first, kTopRight, kReadoutCorner + cell * kReadoutStep,
                            kReadoutSize, "", kReadoutFont, kReadoutInk);
    auto* t = o.get<Text>();
    t->plate = kHudTextPlate;
    t->outline = kHudTextRim;
    helm.*texts[i].second = &o;
  }
}

void buildViewButtons(SceneParts& parts, WidgetFactory& ui) {
  viewButton(ui, *parts.viewRow, "buttonAround", kAroundSlot, "icon_around", "aroundButton");
  viewButton(ui, *parts.viewRow, "buttonRubka", kTowerSlot, "icon_tower", "rubkaWiew");
  viewButton(ui, *parts.viewRow, "buttonPeriscope", kPeriscopeSlot, "icon_periscope", "periscopeButton");
}
}  // namespace

GameObject& viewSurface(WidgetFactory& ui, GameObject& canvas, const char* name) {
  GameObject& s = ui.image(canvas, name, kBottomLeft, Vec2(0.0f), Vec2(0.0f), "", kClear);
  auto* w = s.get<Widget>();
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  w->pivot = Vec2(0.5f);
  return s;
}

void passThrough(GameObject& o) { o.get<Widget>()->raycastTarget = false; }

void eyepiece(WidgetFactory& ui, GameObject& panel, const char* sprite) {
  passThrough(ui.image(panel, "glass", kCentre, Vec2(0.0f), Vec2(kEyepiece), sprite));
  for (float side : {-1.0f, 1.0f})
    passThrough(ui.image(panel, side < 0 ? "barLeft" : "barRight", kCentre,
                         Vec2(side * (kEyepiece + kSideBar) * 0.5f, 0), Vec2(kSideBar, kEyepiece + 200), "", kBlack));
}

GameObject& viewButton(WidgetFactory& ui, GameObject& row, const char* name, Vec2 slot, const char* icon,
                       const char* operation) {
  GameObject& b = ui.button(row, name, kBottomLeft, slot, kViewButton, "button_round", "ButtonManager", operation);
  if (std::string_view(icon) != "button_round") passThrough(ui.image(b, "icon", kCentre, Vec2(0.0f), kViewButton, icon));
  return b;
}

void lowerToViewLayer(GameObject& panel) { panel.transform().setSiblingIndex(1); }

void buildViewPanels(Scene&, SceneParts& parts, WidgetFactory& ui) {
  // The row hangs from the compass's lower-left corner, offset back to the canvas's own corner, so the helm
  // shows and hides it with the compass.
  GameObject& compass = *parts.helm->kompasPan;
  const auto* c = compass.get<Widget>();
  GameObject& row = ui.image(compass, "viewButtons", kBottomLeft,
                             -(c->anchoredPosition - c->sizeDelta * c->pivot), Vec2(0.0f), "", kClear);
  passThrough(row);
  parts.viewRow = &row;
  buildReadout(parts, ui);
  buildPeriscope(parts, ui);
  buildTower(parts, ui);
  buildViewButtons(parts, ui);
  for (GameObject* p : {parts.helm->panelBin.get(), parts.helm->panelPer.get()}) lowerToViewLayer(*p);
  // A tap on the open sea in the all-around or tower view identifies what it lands on.
  if (GameObject* around = parts.helm->dragImageAround.get())
    if (auto* pe = around->get<PointerEvents>()) pe->onDown = Binding{parts.controllers, "ButtonManager", "raySheep"};
  TactikMap& map = *parts.controllers->get<TactikMap>();
  map.panPer = parts.helm->panelPer;
  map.panRub = parts.helm->butBinokle;
}

}  // namespace ballast
