#include "platform/game_object.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The menu's column of career controls at the top left, in canvas units.
constexpr Vec2 kButtonSize{400, 84};
constexpr float kColumnX = 40, kFirstY = -40, kRowStep = -100;

Vec2 row(int i) { return Vec2(kColumnX, kFirstY + kRowStep * static_cast<float>(i)); }

// The dark rim of the labels on the coloured career buttons: grey on grey still reads against any sky.
constexpr Color kLabelRim{0.06f, 0.08f, 0.1f, 0.9f};

// The label the factory put on a button or toggle.
GameObject& labelOf(GameObject& control) { return control.transform().children().front()->gameObject(); }
}  // namespace

void buildMenuScreen(SceneParts& parts, WidgetFactory& ui) {
  Menu& menu = *parts.menu;
  const Vec2 topLeft(0, 1);
  GameObject& cont = ui.button(*parts.canvas, "NewTask", topLeft, row(0), kButtonSize, "button_rect", "Menu",
                               "continueButton", "New task");
  menu.cont = &cont;
  menu.contText = &labelOf(cont);
  menu.contText->get<Text>()->outline = kLabelRim;
  GameObject& resume = ui.button(*parts.canvas, "Continue", topLeft, row(1), kButtonSize, "button_rect", "Menu",
                                 "continueTask", "Continue");
  menu.contTaskButton = &resume;
  menu.contTask = &labelOf(resume);
  menu.contTask->get<Text>()->outline = kLabelRim;
  GameObject& flip = ui.toggle(*parts.canvas, "Flip", topLeft, row(2), kButtonSize, "Menu", "changeToggle", "Flip");
  menu.toggleSb = &flip;
  menu.landText = &labelOf(flip);
}

}  // namespace ballast
