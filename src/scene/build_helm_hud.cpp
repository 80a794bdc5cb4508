#include <array>
#include <utility>

#include "boat/button_manager.h"
#include "dock/office.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/hud_text_style.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kBottomLeft(0, 0), kCentre(0.5f, 0.5f), kTopRight(1, 1), kTop(0.5f, 1), kTopLeft(0, 1);
// The compass: its centre and size in canvas units from the lower-left corner.
const Vec2 kCompassCentre(260, 260), kCompassSize(440, 440);
// The speed panel slides along the lower right: at the helm's open place it stands wholly on screen,
// at its closed place only the telegraph column and the grip do, the gauges slid out past the right edge.
const Vec2 kPanelSize(700, 500);
constexpr float kPanelMargin = 16;
// The panel's own layout, from its centre: the telegraph column at the left, the gauges at the right.
constexpr float kTelegraphX = -188, kOrderWidth = 76, kOrderHeight = 64, kOrderStep = 84;
const Vec2 kDialCentre(kTelegraphX, 90), kDialSize(240, 240);
const Vec2 kGaugeSize(200, 200), kSpeedGauge(190, 105), kDepthGauge(190, -115);
constexpr float kOrderRowY[2] = {-90, -170};
// The grip at the panel's left edge: a brass tab with raised ridges and arrows saying which way it slides.
const Vec2 kGripSize(52, 170);
constexpr Color kGripRidge{0.86f, 0.72f, 0.38f, 1};
constexpr Color kGripShadow{0.12f, 0.1f, 0.05f, 0.9f};
constexpr Color kClear{1, 1, 1, 0};
// The corner buttons' discs and how much of a disc the icon on it takes.
constexpr Color kIconDisc{0.93f, 0.9f, 0.8f, 0.92f};
constexpr float kIconShare = 0.66f;
// The strength bars: their top-left corner (right of the launcher panels, above the row of round buttons at the
// top right), length and row step; the badges before them.
const Vec2 kBarsCorner(790, -20);
constexpr float kBarLength = 360, kBarStep = 40, kBadgeSize = 36;
constexpr Color kBadgeFace{0.12f, 0.26f, 0.2f, 1};
constexpr Color kBadgeMark{0.95f, 0.9f, 0.75f, 1};
// The message line's row under the bars and the row of round buttons at the top right (their lower edge at
// -260), kept this far from both sides (the depth panel, the identification read-out). A long text shrinks within it.
constexpr float kMessageY = -284, kMessageHeight = 96, kMessageSideClearance = 500;

// One engine order on the telegraph: symbol and operation.
struct Order {
  const char* symbol;
  const char* operation;
};
constexpr std::array<Order, 6> kOrders{{{"▲▲▲", "full"},
                                       {"▲▲", "half"},
                                       {"▲", "slow"},
                                       {"■", "stopMove"},
                                       {"▼", "halfAstern"},
                                       {"▼▼", "fullAstern"}}};

void centreAnchor(GameObject& o, Vec2 anchor) {
  auto* w = o.get<Widget>();
  w->anchorMin = w->anchorMax = anchor;
  w->pivot = Vec2(0.5f);
}

void buildCompass(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& compass =
      ui.image(*parts.canvas, "kompasPan", kBottomLeft, kCompassCentre, kCompassSize, "compass_ring");
  centreAnchor(compass, kBottomLeft);
  ui.onPointer(compass, *parts.controllers, "ButtonManager", "moveTank", "moveTank");
  helm.kompasPan = &compass;
  GameObject& boat = ui.image(compass, "lodka", kCentre, Vec2(0.0f), Vec2(200, 200), "boat_silhouette");
  boat.get<Widget>()->raycastTarget = false;
  helm.lodka = &boat;
  // The periscope's view turns with the boat's silhouette and by the periscope's own yaw on it.
  GameObject& cone = ui.image(boat, "obzor", kCentre, Vec2(0.0f), Vec2(300, 300), "periscope_cone");
  cone.get<Widget>()->raycastTarget = false;
  cone.transform().setSiblingIndex(0);
  helm.obzor = &cone;
  GameObject& marker = ui.image(*parts.canvas, "moveOb", kBottomLeft, kCompassCentre, Vec2(40, 40), "compass_marker");
  centreAnchor(marker, kBottomLeft);
  marker.get<Widget>()->raycastTarget = false;
  helm.moveOb = &marker;
}

// The grip the speed panel is dragged by, shown with the helm as `buttonMove`.
GameObject& buildGrip(GameObject& panel, WidgetFactory& ui) {
  GameObject& grip = ui.image(panel, "buttonMove", Vec2(0, 0.5f), Vec2(-kGripSize.x * 0.5f, 0), kGripSize, "panel");
  for (int i = -1; i <= 1; ++i) {
    const float x = 11.0f * static_cast<float>(i);
    ui.image(grip, "ridgeShadow", kCentre, Vec2(x + 1.5f, -1.5f), Vec2(4, 70), "", kGripShadow)
        .get<Widget>()->raycastTarget = false;
    ui.image(grip, "ridge", kCentre, Vec2(x, 0), Vec2(4, 70), "", kGripRidge).get<Widget>()->raycastTarget = false;
  }
  for (const auto& [arrow, y] : {std::pair{"◀", 60.0f}, std::pair{"▶", -60.0f}})
    ui.text(grip, "arrow", kCentre, Vec2(0, y), Vec2(40, 34), arrow, 26, kGripRidge);
  return grip;
}

void buildSpeedPanel(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  // Anchored at the right edge, its slide positions counted from a pivot that far left of its own right
  // edge: at openPos the right edge stands kPanelMargin inside the window's, whatever the window's width.
  GameObject& panel =
      ui.image(*parts.canvas, "speedPanel", Vec2(1, 0), Vec2(helm.closePos, kPanelMargin), kPanelSize, "panel");
  panel.get<Widget>()->pivot = Vec2((helm.openPos + kPanelSize.x + kPanelMargin) / kPanelSize.x, 0);
  ui.onPointer(panel, *parts.controllers, "ButtonManager", "", "dragSpeed");
  helm.speedPanel = &panel;
  // The dial turns under the fixed handle, bringing the ordered sector to the top.
  GameObject& face = ui.image(panel, "Telegraph", kCentre, kDialCentre, kDialSize, "telegraph_dial");
  face.get<Widget>()->raycastTarget = false;
  helm.Telegraph = &face;
  GameObject& handle = ui.image(panel, "telegraphHandle", kCentre, kDialCentre, kDialSize, "telegraph_handle");
  handle.get<Widget>()->raycastTarget = false;
  for (size_t i = 0; i < kOrders.size(); ++i) {
    const float col = static_cast<float>(i % 3) - 1;
    ui.button(panel, kOrders[i].operation, kCentre, Vec2(kTelegraphX + kOrderStep * col, kOrderRowY[i / 3]),
              Vec2(kOrderWidth, kOrderHeight), "button_rect", "ButtonManager", kOrders[i].operation,
              kOrders[i].symbol);
  }
  GameObject& speed = ui.image(panel, "speedGauge", kCentre, kSpeedGauge, kGaugeSize, "speed_gauge");
  helm.StrelkaSpeed = &ui.image(speed, "StrelkaSpeed", kCentre, Vec2(0.0f), kGaugeSize, "needle");
  GameObject& depth = ui.image(panel, "depthGauge", kCentre, kDepthGauge, kGaugeSize, "depth_gauge");
  helm.strelkaDept = &ui.image(depth, "strelkaDept", kCentre, Vec2(0.0f), kGaugeSize, "needle");
  helm.buttonMove = &buildGrip(panel, ui);
}

// The hull, helm and engine strength bars at the top, each behind a badge that says which it is.
void buildStrengthBars(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& bars = ui.image(*parts.canvas, "liveObj", kTopLeft, kBarsCorner, Vec2(kBarLength, 3 * kBarStep), "", kClear);
  // Hull, helm and engine from the top; each fill starts at its frame's left edge and shrinks toward it.
  struct Bar {
    const char* frame;
    const char* fill;
    Ref<GameObject> ButtonManager::*background;
    Ref<Widget> ButtonManager::*backgroundRect;
    Ref<Image> ButtonManager::*green;
    Ref<Widget> ButtonManager::*rect;
  };
  constexpr Bar kBars[3] = {
      {"fonHealt", "healtGreen", &ButtonManager::fonHealt, &ButtonManager::fonHealtRect, &ButtonManager::healtGreen,
       &ButtonManager::sizeEffect},
      {"fonHelm", "helmGreen", &ButtonManager::fonHelm, &ButtonManager::fonHelmtRect, &ButtonManager::helmGreen,
       &ButtonManager::HelmsizeEffect},
      {"fonMotor", "motorGreen", &ButtonManager::fonMotor, &ButtonManager::fonMotortRect, &ButtonManager::motorGreen,
       &ButtonManager::MotorsizeEffect}};
  for (int i = 0; i < 3; ++i) {
    const Bar& b = kBars[i];
    const float y = -kBarStep * static_cast<float>(i);
    GameObject& frame = ui.image(bars, b.frame, kTopLeft, Vec2(0, y), Vec2(kBarLength, 30), "bar_frame");
    GameObject& fill = ui.image(frame, b.fill, Vec2(0, 0.5f), Vec2(0.0f), Vec2(kBarLength, 30), "bar_fill",
                                Color{0.1f, 0.8f, 0.2f, 1});
    helm.*b.background = &frame;
    helm.*b.backgroundRect = frame.get<Widget>();
    helm.*b.green = fill.get<Image>();
    helm.*b.rect = fill.get<Widget>();
    GameObject& badge = ui.image(frame, "badge", Vec2(0, 0.5f), Vec2(-kBadgeSize - 6, 0), Vec2(kBadgeSize),
                                 "button_round", kBadgeFace);
    badge.get<Widget>()->pivot = Vec2(0, 0.5f);
    badge.get<Widget>()->raycastTarget = false;
    if (i == 0) {  // the hull: the boat itself, bow ahead
      GameObject& hull = ui.image(badge, "hull", kCentre, Vec2(0.0f), Vec2(kBadgeSize * 1.15f), "boat_silhouette",
                                  kBadgeMark);
      hull.transform().setLocalEulerAngles(Vec3(0, 0, -90));
      hull.get<Widget>()->raycastTarget = false;
    } else {  // the helm's wheel, the engine's gear
      ui.text(badge, "mark", kCentre, Vec2(0, 1), Vec2(kBadgeSize), i == 1 ? "☸" : "⚙", kBadgeSize * 0.62f,
              kBadgeMark);
    }
  }
  helm.liveObj = &bars;
}

// The message line: its own row under the bars, clear of the corner controls, on a dark plate that
// reads on every sky and under water, the letters rimmed as well.
void buildMessageLine(SceneParts& parts, WidgetFactory& ui) {
  GameObject& message = ui.text(*parts.canvas, "owerText", kTop, Vec2(0, kMessageY), Vec2(0, kMessageHeight), "", 44);
  auto* w = message.get<Widget>();
  w->anchorMin = Vec2(0, 1);
  w->anchorMax = Vec2(1, 1);
  w->pivot = Vec2(0.5f, 1);
  w->sizeDelta.x = -2 * kMessageSideClearance;
  auto* t = message.get<Text>();
  t->plate = kHudTextPlate;
  t->outline = kHudTextRim;
  parts.helm->owerText = &message;
}

void buildTopButtons(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  const Vec2 size(110, 110);
  // black line icons on ivory discs, so they read on a day sky and a night one alike
  const auto iconButton = [&](const char* name, float x, const char* icon, const char* cls, const char* op) {
    GameObject& b = ui.button(*parts.canvas, name, kTopRight, Vec2(x, -150), size, "button_round", cls, op, "",
                              kIconDisc);
    ui.image(b, "icon", kCentre, Vec2(0.0f), size * kIconShare, icon).get<Widget>()->raycastTarget = false;
    return &b;
  };
  helm.exitButton = iconButton("exitButton", -150, "icon_exit", "Menu", "closeGame");
  helm.buttonGlobalMap = iconButton("buttonGlobalMap", -280, "icon_map", "Map", "buttonMap");
  helm.buttonDestr = iconButton("buttonDestr", -410, "icon_log", "ButtonManager", "buttonDestroy");
  // the port button, shown near a port, heads the row, so the right edge under the row keeps room for the
  // identification read-out
  parts.office->buttonPort = &ui.button(*parts.canvas, "buttonPort", kTopRight, Vec2(-800, -150), size,
                                        "button_round", "Office", "buttonOffice", "⚓");
  parts.office->buttonPort->setActive(false);
  buildStrengthBars(parts, ui);
  buildMessageLine(parts, ui);
}
}  // namespace

void buildHelmHud(Scene&, SceneParts& parts, WidgetFactory& ui) {
  // The view surface lies under every other widget: dragging on open water turns the view.
  GameObject& around = ui.image(*parts.canvas, "dragImageAround", kBottomLeft, Vec2(0.0f), Vec2(0.0f), "", kClear);
  auto* w = around.get<Widget>();
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  around.transform().setSiblingIndex(0);
  ui.onPointer(around, *parts.camera, "CamMove", "", "rotateCam");
  parts.helm->dragImageAround = &around;
  buildCompass(parts, ui);
  buildSpeedPanel(parts, ui);
  buildTopButtons(parts, ui);
}

}  // namespace ballast
