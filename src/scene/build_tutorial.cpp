/*
 * Builds the tutorial page on the canvas and gives the menu pointers to the widgets it fills and
 * the sprite names for its pictures. The menu and canvas in the scene parts must exist before the
 * call. Texts start empty, apart from the page number.
 */
#include "platform/game_object.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"
#include "shell/menu.h"

namespace ballast {

namespace {
const Vec2 kCentre(0.5f), kTopRight(1, 1), kTop(0.5f, 1);
constexpr Color kFrame{0.85f, 0.78f, 0.55f, 1};
const Vec2 kPanelSize(1500, 900);
}  // namespace

void buildTutorial(SceneParts& parts, WidgetFactory& ui) {
  Menu& menu = *parts.menu;
  // Set before the widgets are made, because the page's first picture takes its sprite from
  // globalMap.
  menu.globalMap = "icon_map";
  menu.tactikMap = "tutorial_tactical";
  menu.yakor = "tutorial_dock";
  menu.pens = "tutorial_waypoints";
  menu.direct = "compass_ring";

  GameObject& panel = ui.image(*parts.canvas, "tutFon", kCentre, Vec2(0.0f), kPanelSize, "panel");
  panel.add<PointerEvents>();  // the menu beneath takes no touches through the page
  menu.tutFon = &panel;
  menu.numPage = &ui.text(panel, "numPage", kTop, Vec2(0, -70), Vec2(200, 70), "1", 48, kPanelText);
  // Centred at x 170 and 960 wide, the text spans -310 to 650, which leaves 70 units to the
  // picture frame's right edge at -380.
  GameObject& text = ui.text(panel, "descript", kCentre, Vec2(170, 30), Vec2(960, 700), "", 36, kPanelText);
  text.get<Text>()->align = Text::Align::Left;
  menu.descript = &text;
  GameObject& frame = ui.image(panel, "fonButton", kCentre, Vec2(-530, 60), Vec2(300, 300), "button_round", kFrame);
  menu.fonButton = &frame;
  // Shares the frame's centre; at 220 against 300 it leaves a 40-unit rim all round.
  menu.pic = &ui.image(panel, "pic", kCentre, Vec2(-530, 60), Vec2(220, 220), menu.globalMap);

  // The steering controls in small, beside their own text.
  GameObject& steering = ui.image(panel, "movePan", kCentre, Vec2(0.0f), Vec2(1400, 760), "", kInvisible);
  menu.movePan = &steering;
  ui.image(steering, "ring", kCentre, Vec2(-500, 200), Vec2(220, 220), "compass_ring");
  ui.image(steering, "telegraph", kCentre, Vec2(-500, -20), Vec2(200, 200), "telegraph_dial");
  ui.image(steering, "depth", kCentre, Vec2(-500, -220), Vec2(170, 170), "depth_gauge");
  GameObject& steerText = ui.text(steering, "moveText", kCentre, Vec2(130, 0), Vec2(1000, 740), "", 32, kPanelText);
  steerText.get<Text>()->align = Text::Align::Left;
  menu.moveText = &steerText;

  const Vec2 arrow(140, 100);
  // The handlers are given as strings, so renaming one in Menu means changing it here too.
  ui.button(panel, "left", kCentre, Vec2(-620, -380), arrow, "button_rect", "Menu", "buttonLeft", "◀");
  ui.button(panel, "right", kCentre, Vec2(620, -380), arrow, "button_rect", "Menu", "buttonRight", "▶");
  ui.button(panel, "close", kTopRight, Vec2(-80, -80), Vec2(100, 100), "button_round", "Menu", "tutButtonClose", "✗");
}

}  // namespace ballast
