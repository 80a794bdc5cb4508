/*
 * Builds the log and tally panel at the middle of the canvas and stores its widgets in
 * ButtonManager's fields. The texts start empty; only the close button gets its caption here. A
 * table of names and member pointers drives the tally rows, so one loop both creates the widgets
 * and stores them. ButtonManager must already hold the log button, because a sound source is added
 * to it.
 */
#include <array>

#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
const Vec2 kCentre(0.5f, 0.5f), kTopLeft(0, 1), kTop(0.5f, 1), kTopRight(1, 1);
const Vec2 kPanelSize(1400, 860);
// Ivory ink on the panel's green enamel.
constexpr Color kInk{0.95f, 0.9f, 0.76f, 1};
// The date across the top, the log in the left column, the tallies in the right.
constexpr float kDateFont = 46, kLogFont = 30, kTallyFont = 34;
const Vec2 kLogPlace(110, -130), kLogSize(620, 640);
// Tally rows: labels in the right column, then the patrol's and the career's numbers right-aligned.
constexpr float kLabelX = 760, kLabelWidth = 300, kPatrolX = 1030, kCareerX = 1170, kNumberWidth = 130;
// Offsets are negative because they run down from the panel's top edge: the last row, index 4,
// falls at -240 - 4 * 100 = -640 in a panel 860 high.
constexpr float kHeadY = -130, kFirstRowY = -240, kRowStep = -100, kRowHeight = 60, kHeadFont = 26;

// One row of the tally table: its label widget and the two number widgets beside it, with their names.
struct TallyRow {
  // Each member pointer is the field that receives the widget named just before it, so the two
  // must stay paired.
  const char* labelName;
  Ref<GameObject> ButtonManager::*label;
  const char* patrolName;
  Ref<GameObject> ButtonManager::*patrol;
  const char* careerName;
  Ref<GameObject> ButtonManager::*career;
};
using BM = ButtonManager;
constexpr std::array<TallyRow, 5> kRows{{
    {"tonnag", &BM::tonnag, "oneTonn", &BM::oneTonn, "allTonn", &BM::allTonn},
    {"warSh", &BM::warSh, "oneWar", &BM::oneWar, "allWar", &BM::allWar},
    {"cargoSh", &BM::cargoSh, "oneCargo", &BM::oneCargo, "allCargo", &BM::allCargo},
    {"lainerSh", &BM::lainerSh, "oneLainer", &BM::oneLainer, "allLainer", &BM::allLainer},
    {"air", &BM::air, "onrAir", &BM::onrAir, "allAir", &BM::allAir},
}};

GameObject* cell(WidgetFactory& ui, GameObject& panel, const char* name, Vec2 place, float width, float font,
                 Text::Align align) {
  // The box is taller than kRowHeight by the font size: 60 + 34 = 94 for a tally row, which leaves
  // 6 units at the row step of 100. A larger font or smaller step can make rows overlap.
  GameObject& o = ui.text(panel, name, kTopLeft, place, Vec2(width, kRowHeight + font), "", font, kInk);
  o.get<Text>()->align = align;
  return &o;
}
}  // namespace

void buildLogPanel(SceneParts& parts, WidgetFactory& ui) {
  ButtonManager& helm = *parts.helm;
  // With no button set, the panel is still built, only without this sound source.
  if (GameObject* button = helm.buttonDestr.get()) button->add<AudioSource>();
  GameObject& panel = ui.image(*parts.canvas, "panelDestr", kCentre, Vec2(0.0f), kPanelSize, "panel");
  helm.panelDestr = &panel;
  GameObject& date = ui.text(panel, "dateText", kTop, Vec2(0, -40), Vec2(600, 70), "", kDateFont, kInk);
  helm.dateText = &date;
  ui.button(panel, "buttonCloseDestroy", kTopRight, Vec2(-30, -30), Vec2(90, 90), "button_round", "ButtonManager",
            "buttonCloseDestroy", "✕");
  GameObject& log = ui.text(panel, "eventSheep", kTopLeft, kLogPlace, kLogSize, "", kLogFont, kInk);
  log.get<Text>()->align = Text::Align::Left;
  log.get<Text>()->alignTop = true;
  helm.eventSheep = &log;
  const auto right = Text::Align::Right, left = Text::Align::Left, centre = Text::Align::Center;
  helm.inPohod = cell(ui, panel, "inPohod", Vec2(kPatrolX, kHeadY), kNumberWidth, kHeadFont, centre);
  helm.all = cell(ui, panel, "all", Vec2(kCareerX, kHeadY), kNumberWidth, kHeadFont, centre);
  for (size_t i = 0; i < kRows.size(); ++i) {
    const TallyRow& r = kRows[i];
    const float y = kFirstRowY + kRowStep * static_cast<float>(i);
    // The member access binds first, so this reads as helm.*(r.label): the row chooses the field
    // and helm is the object written to.
    helm.*r.label = cell(ui, panel, r.labelName, Vec2(kLabelX, y), kLabelWidth, kTallyFont, left);
    helm.*r.patrol = cell(ui, panel, r.patrolName, Vec2(kPatrolX, y), kNumberWidth, kTallyFont, right);
    helm.*r.career = cell(ui, panel, r.careerName, Vec2(kCareerX, y), kNumberWidth, kTallyFont, right);
  }
}

}  // namespace ballast
