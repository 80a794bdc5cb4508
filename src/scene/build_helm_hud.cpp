#include <array>

#include "boat/button_manager.h"
#include "dock/office.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kBottomLeft(0, 0), kCentre(0.5f, 0.5f), kTopRight(1, 1), kTop(0.5f, 1), kRight(1, 0.5f), kTopLeft(0, 1);
// The compass: its centre and size in canvas units from the lower-left corner.
const Vec2 kCompassCentre(260, 260), kCompassSize(440, 440);
// The speed panel slides between these x positions (its own open and closed places), this high off the bottom.
constexpr float kPanelClosedX = 787, kPanelY = 310;
const Vec2 kPanelSize(760, 560);
constexpr Color kClear{1, 1, 1, 0};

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

void buildSpeedPanel(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  const Vec2 bottomCentre(0.5f, 0);
  GameObject& panel =
      ui.image(*parts.canvas, "speedPanel", bottomCentre, Vec2(kPanelClosedX, kPanelY), kPanelSize, "panel");
  centreAnchor(panel, bottomCentre);
  ui.onPointer(panel, *parts.controllers, "ButtonManager", "", "dragSpeed");
  helm.speedPanel = &panel;
  // The dial turns under the fixed handle, bringing the ordered sector to the top.
  GameObject& face = ui.image(panel, "Telegraph", kCentre, Vec2(-190, 70), Vec2(330, 330), "telegraph_dial");
  face.get<Widget>()->raycastTarget = false;
  helm.Telegraph = &face;
  GameObject& handle = ui.image(panel, "telegraphHandle", kCentre, Vec2(-190, 70), Vec2(330, 330), "telegraph_handle");
  handle.get<Widget>()->raycastTarget = false;
  for (size_t i = 0; i < kOrders.size(); ++i) {
    const float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
    ui.button(panel, kOrders[i].operation, kCentre, Vec2(-310 + 120 * col, -150 - 92 * row), Vec2(108, 80),
              "button_rect", "ButtonManager", kOrders[i].operation, kOrders[i].symbol);
  }
  GameObject& speed = ui.image(panel, "speedGauge", kCentre, Vec2(190, 130), Vec2(240, 240), "speed_gauge");
  helm.StrelkaSpeed = &ui.image(speed, "StrelkaSpeed", kCentre, Vec2(0.0f), Vec2(240, 240), "needle");
  GameObject& depth = ui.image(panel, "depthGauge", kCentre, Vec2(190, -140), Vec2(240, 240), "depth_gauge");
  helm.strelkaDept = &ui.image(depth, "strelkaDept", kCentre, Vec2(0.0f), Vec2(240, 240), "needle");
  helm.buttonMove = &ui.image(panel, "buttonMove", Vec2(0, 0.5f), Vec2(-30, 0), Vec2(60, 200), "bar_frame");
}

void buildTopButtons(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  const Vec2 size(110, 110);
  helm.exitButton = &ui.button(*parts.canvas, "exitButton", kTopRight, Vec2(-150, -150), size, "icon_exit", "Menu",
                               "closeGame");
  helm.buttonGlobalMap = &ui.button(*parts.canvas, "buttonGlobalMap", kTopRight, Vec2(-280, -150), size, "icon_map",
                                    "Map", "buttonMap");
  helm.buttonDestr = &ui.button(*parts.canvas, "buttonDestr", kTopRight, Vec2(-410, -150), size, "icon_log",
                                "ButtonManager", "buttonDestroy");
  parts.office->buttonPort = &ui.button(*parts.canvas, "buttonPort", kRight, Vec2(-150, 120), Vec2(130, 130),
                                        "button_round", "Office", "buttonOffice", "⚓");
  parts.office->buttonPort->setActive(false);
  GameObject& bars = ui.image(*parts.canvas, "liveObj", kTopLeft, Vec2(480, -40), Vec2(360, 120), "", kClear);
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
    GameObject& frame = ui.image(bars, b.frame, kTopLeft, Vec2(0, -40.0f * static_cast<float>(i)), Vec2(360, 30),
                                 "bar_frame");
    GameObject& fill = ui.image(frame, b.fill, Vec2(0, 0.5f), Vec2(0.0f), Vec2(360, 30), "bar_fill",
                                Color{0.1f, 0.8f, 0.2f, 1});
    helm.*b.background = &frame;
    helm.*b.backgroundRect = frame.get<Widget>();
    helm.*b.green = fill.get<Image>();
    helm.*b.rect = fill.get<Widget>();
  }
  helm.liveObj = &bars;
  GameObject& message = ui.text(*parts.canvas, "owerText", kTop, Vec2(0, -60), Vec2(1400, 80), "", 48);
  centreAnchor(message, kTop);
  helm.owerText = &message;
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
