#include <array>
#include <string>

#include "boat/button_manager.h"
#include "boat/timer.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kTopLeft(0, 1), kLeft(0, 0.5f), kCentre(0.5f, 0.5f), kBottomLeft(0, 0);
// The torpedo count and the launcher panels sit along the top edge left of the strength bars, so the left column
// below them keeps only the depth panel over the compass and fits the shortest screens; the timer dial right of
// the compass, above the view buttons, clear of the depth panel (it lay under that panel's left edge as a second
// frame).
const Vec2 kCountAt(30, -12), kPanelAt(170, -12), kTimerAt(490, 260);
constexpr float kPanelHeight = 150, kButtonSize = 120, kButtonGap = 15;
const Vec2 kTimerSize(220, 240), kDialSize(190, 190), kArrowSize(170, 170);
constexpr Color kTorpedoGrey{0.45f, 0.5f, 0.48f, 1}, kWarheadBrass{0.75f, 0.6f, 0.3f, 1};

// One launcher button: the field it fills, its operation and its label.
struct Launcher {
  Ref<GameObject> ButtonManager::*field;
  const char* operation;
  const char* label;
};
constexpr std::array<Launcher, 1> kOneTube{{{&ButtonManager::but1, "fireTorpeda1", "1"}}};
constexpr std::array<Launcher, 2> kTwoTubes{{{&ButtonManager::but1_2, "fireTorpeda1", "1"},
                                             {&ButtonManager::but2_2, "fireTorpeda2", "2"}}};
constexpr std::array<Launcher, 4> kCollars{{{&ButtonManager::but1_3, "dzgevetsky_1", "1"},
                                            {&ButtonManager::but2_3, "dzgevetsky_2", "2"},
                                            {&ButtonManager::but3_3, "dzgevetsky_3", "3"},
                                            {&ButtonManager::but4_3, "dzgevetsky_4", "4"}}};

template <size_t N>
GameObject& launcherPanel(SceneParts& parts, WidgetFactory& ui, const char* name,
                          const std::array<Launcher, N>& launchers) {
  const float width = kButtonGap + static_cast<float>(N) * (kButtonSize + kButtonGap);
  GameObject& panel = ui.image(*parts.canvas, name, kTopLeft, kPanelAt, Vec2(width, kPanelHeight), "panel");
  for (size_t i = 0; i < N; ++i) {
    const float x = kButtonGap + static_cast<float>(i) * (kButtonSize + kButtonGap);
    parts.helm->*launchers[i].field = &ui.button(panel, launchers[i].operation, kLeft, Vec2(x, 0),
                                                 Vec2(kButtonSize), "button_round", "ButtonManager",
                                                 launchers[i].operation, launchers[i].label);
  }
  return panel;
}

// The torpedo count under a small torpedo.
GameObject& counter(SceneParts& parts, WidgetFactory& ui) {
  GameObject& box = ui.image(*parts.canvas, "textNumT", kTopLeft, kCountAt, Vec2(130, kPanelHeight), "panel");
  ui.image(box, "torpedoBody", kCentre, Vec2(-6, 42), Vec2(84, 16), "", kTorpedoGrey);
  ui.image(box, "torpedoNose", kCentre, Vec2(42, 42), Vec2(14, 12), "", kWarheadBrass);
  ui.text(box, "textTorp", kCentre, Vec2(0, -18), Vec2(120, 90), "0", 72);
  return box;
}

// The timer dial; every running torpedo adds an arrow on it.
void timerPanel(Scene& scene, SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  GameObject& panel = ui.image(*parts.canvas, "TimeImage", kBottomLeft, kTimerAt, kTimerSize, "panel");
  GameObject& dial = ui.image(panel, "dial", kCentre, Vec2(0, -25.8f), kDialSize, "button_round");
  dial.get<Widget>()->raycastTarget = false;
  helm.timer = &panel;
  GameObject& arrow = scene.createTemplate("strelka");
  auto& w = arrow.add<Widget>();
  w.sizeDelta = kArrowSize;
  w.raycastTarget = false;
  arrow.add<Image>().sprite = "needle";
  arrow.add<Timer>();
  helm.strelka = &arrow;
}
}  // namespace

void buildTorpedoPanels(Scene& scene, SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  helm.gameCam = parts.camera;
  helm.TA1 = &launcherPanel(parts, ui, "TA1", kOneTube);
  helm.TA2 = &launcherPanel(parts, ui, "TA2", kTwoTubes);
  helm.TA4 = &launcherPanel(parts, ui, "TA4", kCollars);
  helm.textNumT = &counter(parts, ui);
  timerPanel(scene, parts, ui);
}

}  // namespace ballast
