#include "maps/scenario.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kCentre(0.5f, 0.5f), kTopRight(1, 1), kBottomRight(1, 0), kTopLeft(0, 1);
// The letter: a sheet of paper in a brass frame in the middle of the screen, typed in dark ink.
const Vec2 kSheetSize(1200, 600), kTextInset(70, 60);
constexpr float kFrame = 26;
constexpr Color kPaper{0.93f, 0.89f, 0.78f, 1};
constexpr Color kInk{0.12f, 0.1f, 0.09f, 1};
constexpr float kLetterFont = 44;
// The task area's mark on the chart: a translucent red disc the size of the area.
const Vec2 kAreaSize(640, 640);
constexpr Color kAreaColour{0.85f, 0.1f, 0.1f, 0.3f};
}  // namespace

void buildTaskLetter(SceneParts& parts, WidgetFactory& ui) {
  Scenario& scenario = *parts.scenario;
  GameObject& sheet = ui.image(*parts.canvas, "panelTask", kCentre, Vec2(0.0f), kSheetSize, "panel");
  ui.image(sheet, "paper", kCentre, Vec2(0.0f), kSheetSize - Vec2(2 * kFrame), "", kPaper);
  auto& typing = sheet.add<AudioSource>();
  typing.clip = "typing";
  typing.loop = true;
  scenario.panelTask = &sheet;
  GameObject& text = ui.text(sheet, "taskText", kTopLeft, Vec2(kTextInset.x, -kTextInset.y),
                             kSheetSize - 2.0f * kTextInset, "", kLetterFont, kInk);
  text.get<Text>()->align = Text::Align::Left;
  scenario.taskText = &text;
  scenario.butClose = &ui.button(sheet, "butClose", kBottomRight, Vec2(-30, 30), Vec2(110, 110), "button_round",
                                 "Scenario", "closeTask", "×");
  // The task button at sea, beside the other buttons at the top right; its tint tells the task state.
  scenario.buttonTask = &ui.button(*parts.canvas, "buttonTask", kTopRight, Vec2(-540, -150), Vec2(110, 110),
                                   "button_round", "Scenario", "taskInPanel", "✉");
  GameObject& chart = parts.mapPicture ? *parts.mapPicture : *parts.canvas;
  GameObject& area = ui.image(chart, "taskArea", kCentre, Vec2(0.0f), kAreaSize, "button_round", kAreaColour);
  area.get<Widget>()->raycastTarget = false;
  // without the chart the mark has nowhere to be seen
  area.setActive(parts.mapPicture != nullptr);
  scenario.taskAreaImage = &area;
}

}  // namespace ballast
