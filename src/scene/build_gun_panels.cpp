#include "boat/button_manager.h"
#include "maps/tactik_map.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/view_layout.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kCentre(0.5f), kTopLeft(0, 1), kLeft(0, 0.5f);
constexpr Color kFireRed{0.85f, 0.22f, 0.16f, 1};
constexpr Color kExplosive{0.9f, 0.45f, 0.2f, 1}, kPiercing{0.45f, 0.6f, 0.85f, 1};
constexpr Color kCool{0.2f, 0.75f, 0.95f, 1};
// The gun panels stand along the top edge, where the launcher row stands in the periscope view (no view shows
// both), clear of the message line, the round buttons and the identification read-out at the right. Their
// controls from the panel's centre: the fire button at the right, the shell buttons over their reload bars.
const Vec2 kPanelAt(30, -12), kPanelSize(415, 150);
const Vec2 kFireAt(127, 0), kFireSize(130, 130);
const Vec2 kShellSize(110, 80), kExplAt(-137, 22), kBronAt(-12, 22);
constexpr float kReloadBarY = -45, kHeatX = -72;
// Reload bars are drawn at the rules' own size (full length 110, 5 high) in a frame a little larger.
const Vec2 kBarSize(110, 5), kBarFrame(20, 16);
// The heat bar, full when the barrel is cold.
const Vec2 kHeatSize(220, 22);

// A reload bar: a frame with the fill growing from its left edge.
GameObject& reloadBar(WidgetFactory& ui, GameObject& parent, const char* name, Vec2 at) {
  GameObject& frame = ui.image(parent, std::string(name) + "Frame", kCentre, at, kBarSize + kBarFrame, "bar_frame");
  passThrough(frame);
  GameObject& fill =
      ui.image(frame, name, kLeft, Vec2(kBarFrame.x * 0.5f, 0), Vec2(0, kBarSize.y), "bar_fill", Color{0, 1, 0, 1});
  fill.get<Widget>()->pivot = Vec2(0, 0.5f);
  passThrough(fill);
  return fill;
}

void buildDeckGunPanel(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& panel = ui.image(*parts.canvas, "panelGun", kTopLeft, kPanelAt, kPanelSize, "panel");
  ui.button(panel, "fireGunButton", kCentre, kFireAt, kFireSize, "button_round", "ButtonManager", "BUttonFireGun", "",
            kFireRed);
  GameObject& he = ui.button(panel, "shellExpl", kCentre, kExplAt, kShellSize, "button_round", "ButtonManager",
                             "explosiveShell", "", kExplosive);
  GameObject& ap = ui.button(panel, "shellBron", kCentre, kBronAt, kShellSize, "button_round", "ButtonManager",
                             "piercingShell", "", kPiercing);
  GameObject& heBar = reloadBar(ui, panel, "greenExpl", Vec2(kExplAt.x, kReloadBarY));
  GameObject& apBar = reloadBar(ui, panel, "greenBron", Vec2(kBronAt.x, kReloadBarY));
  helm.panelGun = &panel;
  helm.shellExpl = he.get<Image>();
  helm.shellBron = ap.get<Image>();
  helm.greenExpl = heBar.get<Image>();
  helm.greenBron = apBar.get<Image>();
  helm.greenExplTr = heBar.get<Widget>();
  helm.greenBronTr = apBar.get<Widget>();
}

void buildMashPanel(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& panel = ui.image(*parts.canvas, "mashPanel", kTopLeft, kPanelAt, kPanelSize, "panel");
  // Fires while held: down starts, up stops.
  GameObject& trigger = ui.image(panel, "fireMashButton", kCentre, kFireAt, kFireSize, "button_round", kFireRed);
  ui.onPointer(trigger, *parts.controllers, "ButtonManager", "onPulemet", "");
  trigger.get<PointerEvents>()->onUp = Binding{parts.controllers, "ButtonManager", "offPulemet"};
  GameObject& frame = ui.image(panel, "fonFire", kCentre, Vec2(kHeatX, 0), kHeatSize + Vec2(20, 16), "bar_frame");
  passThrough(frame);
  GameObject& fill = ui.image(frame, "fireGreen", kLeft, Vec2(10, 0), kHeatSize, "bar_fill", kCool);
  fill.get<Widget>()->pivot = Vec2(0, 0.5f);
  passThrough(fill);
  helm.mashPanel = &panel;
  helm.fonFire = &frame;
  helm.fireGreen = fill.get<Image>();
  helm.FiresizeEffect = fill.get<Widget>();
}

void buildSight(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& sight = viewSurface(ui, *parts.canvas, "panelBinGun");
  passThrough(sight);
  eyepiece(ui, sight, "gun_sight");
  helm.panelBinGun = &sight;
  GameObject& zoom = viewButton(ui, *parts.viewRow, "buttonBinGun", kGunZoomSlot, "icon_binoculars",
                                "buttonBinGunPress");
  helm.buttonBinGun = &zoom;
  // The aiming surface: the camera rig aims whichever gun is in view by drags on it.
  GameObject& aim = viewSurface(ui, *parts.canvas, "ImageRoundGun");
  aim.get<Widget>()->layer = "dragable";
  ui.onPointer(aim, *parts.controllers, "ButtonManager", "raySheep", "");
  helm.panelTouchGun = &aim;
  lowerToViewLayer(sight);
  lowerToViewLayer(aim);
}
}  // namespace

void buildGunPanels(Scene&, SceneParts& parts, WidgetFactory& ui) {
  buildDeckGunPanel(parts, ui);
  buildMashPanel(parts, ui);
  buildSight(parts, ui);
  ButtonManager& helm = *parts.helm;
  helm.buttonGun = &viewButton(ui, *parts.viewRow, "buttonGun", kGunSlot, "icon_gun", "parentGun");
  helm.buttonMashGun = &viewButton(ui, *parts.viewRow, "buttonMashGun", kMashSlot, "icon_mashgun", "mashGunButton");
  TactikMap& map = *parts.controllers->get<TactikMap>();
  map.panGun = helm.panelGun;
  map.panMash = helm.mashPanel;
}

}  // namespace ballast
