#include <array>

#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kBottomLeft(0, 0), kCentre(0.5f, 0.5f);
// The panel sits on the left edge over the compass (its top 480 up), low enough to stay clear of the launcher
// panels along the top edge on the shortest screens (their lower edge 162 down from the top).
const Vec2 kPanelPlace(40, 486), kPanelSize(430, 246);
// Buttons in two columns and four rows, from the panel's lower-left corner.
const Vec2 kButtonSize(112, 52), kFirstButton(22, 181), kButtonStep(118, -57);
// The battery gauge to the right of the buttons.
const Vec2 kBatteryCentre(345, 123), kBatterySize(160, 160);
// The periscope mark on the depth gauge: its size and colour (the gauge's red enamel).
const Vec2 kMarkSize(30, 30);
constexpr Color kMarkColour{0.62f, 0.1f, 0.08f, 1};

// One depth order: its button's label (no words, so it reads in every language) and operation.
struct DepthButton {
  const char* label;
  const char* operation;
};
constexpr std::array<DepthButton, 8> kDepthButtons{{{"≈", "deptUp"},
                                                    {"P", "deptPeriscope"},
                                                    {"15", "dept15"},
                                                    {"20", "dept20"},
                                                    {"25", "dept25"},
                                                    {"30", "dept30"},
                                                    {"35", "dept35"},
                                                    {"40", "dept40"}}};
}  // namespace

void buildDepthPanel(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& panel = ui.image(*parts.canvas, "deptPanel", kBottomLeft, kPanelPlace, kPanelSize, "panel");
  helm.deptPanel = &panel;
  for (size_t i = 0; i < kDepthButtons.size(); ++i) {
    const Vec2 cell(static_cast<float>(i % 2), static_cast<float>(i / 2));
    ui.button(panel, kDepthButtons[i].operation, kBottomLeft, kFirstButton + cell * kButtonStep, kButtonSize,
              "button_rect", "ButtonManager", kDepthButtons[i].operation, kDepthButtons[i].label);
  }
  GameObject& battery = ui.image(panel, "akomGauge", kCentre, kBatteryCentre - kPanelSize * 0.5f, kBatterySize,
                                 "battery_gauge");
  GameObject& needle = ui.image(battery, "strelkaAkom", kCentre, Vec2(0.0f), kBatterySize, "needle");
  needle.get<Widget>()->raycastTarget = false;
  helm.strelkaAkom = &needle;
  // the dive is sounded on the speed panel's source
  if (GameObject* speed = helm.speedPanel.get()) speed->add<AudioSource>();
  // the class's periscope depth, marked under the depth needle
  if (GameObject* depthNeedle = helm.strelkaDept.get(); depthNeedle && depthNeedle->transform().parent()) {
    GameObject& gauge = depthNeedle->transform().parent()->gameObject();
    GameObject& mark = ui.text(gauge, "markPeriscope", kCentre, Vec2(0.0f), kMarkSize, "P", kMarkSize.y * 0.8f, kMarkColour);
    mark.transform().setSiblingIndex(0);
    helm.markPeriscope = &mark;
  }
}

}  // namespace ballast
