#include <array>
#include <string>

#include "dock/office.h"
#include "maps/map.h"
#include "platform/game_object.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"
#include "shell/black_image.h"
#include "shell/menu.h"
#include "shell/menu_texts.h"

namespace ballast {

namespace {
const Vec2 kCentre(0.5f), kLeft(0, 0.5f), kTopRight(1, 1), kBottomRight(1, 0), kTop(0.5f, 1);
// The column of menu controls at the left, in canvas units, from the left edge's middle: low enough that
// the Flip toggle keeps below the depth panel (490 up from the bottom) on the tallest canvas, a 4:3 screen's.
const Vec2 kButtonSize{520, 96};
constexpr float kColumnX = 320, kFirstY = 290, kRowStep = -120;
// Confirmation panels in the middle of the screen.
const Vec2 kQuestionSize{1000, 460};
const Vec2 kAnswerSize{300, 96};
constexpr Color kOverlayStart{0, 0, 0, 0};
// The confirmations answer with marks that read in every language.
constexpr const char* kAccept = "✓";
constexpr const char* kRefuse = "✗";

Vec2 row(int i) { return Vec2(kColumnX, kFirstY + kRowStep * static_cast<float>(i)); }

// Stretches a widget over its whole parent.
void fill(GameObject& o) {
  auto* w = o.get<Widget>();
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  w->sizeDelta = Vec2(0.0f);
  w->anchoredPosition = Vec2(0.0f);
}

// A touch on this widget goes no further: panels lying over the game take the touches meant for it.
void blockTouches(GameObject& o) { o.add<PointerEvents>(); }

// A question panel with a text and a yes and a no button.
GameObject& questionPanel(GameObject& parent, WidgetFactory& ui, const std::string& name, const char* yesOp,
                          const char* noOp, GameObject*& question) {
  GameObject& panel = ui.image(parent, name, kCentre, Vec2(0.0f), kQuestionSize, "panel");
  blockTouches(panel);
  question = &ui.text(panel, "question", kCentre, Vec2(0, 70), Vec2(860, 220), "", 46, kPanelText);
  ui.button(panel, "yes", kCentre, Vec2(-190, -130), kAnswerSize, "button_rect", "Menu", yesOp, kAccept);
  ui.button(panel, "no", kCentre, Vec2(190, -130), kAnswerSize, "button_rect", "Menu", noOp, kRefuse);
  return panel;
}

// The dark rim of the labels on the coloured career buttons: grey on grey still reads against any sky.
constexpr Color kLabelRim{0.06f, 0.08f, 0.1f, 0.9f};
}  // namespace

void buildMenuScreen(SceneParts& parts, WidgetFactory& ui) {
  Menu& menu = *parts.menu;
  menu.scrObj = parts.controllers;
  std::array<std::string*, 8> fons{&menu.fon1, &menu.fon2, &menu.fon3, &menu.fon4,
                                   &menu.fon5, &menu.fon6, &menu.fon7, &menu.fon8};
  for (size_t i = 0; i < fons.size(); ++i) *fons[i] = "menu_fon" + std::to_string(i + 1);

  GameObject& background = ui.image(*parts.canvas, "panelMenu", kCentre, Vec2(0.0f), Vec2(0.0f), menu.fon1);
  fill(background);
  blockTouches(background);
  menu.panelMenu = &background;
  GameObject& title = ui.text(background, "title", kTop, Vec2(0, -130), Vec2(1400, 160), "BALLAST", 120, kPanelText);
  title.get<Widget>()->pivot = Vec2(0.5f);

  GameObject& column = ui.image(*parts.canvas, "buttonMenu", kLeft, Vec2(0.0f), Vec2(0.0f), "", kInvisible);
  menu.buttonMenu = &column;
  GameObject& newGame = ui.button(column, "NewGame", kCentre, row(1), kButtonSize, "button_rect", "Menu",
                                  "newGameBut", kNewGameLabel.en);
  menu.newText = &labelOf(newGame);
  GameObject& cont = ui.button(column, "NewTask", kCentre, row(2), kButtonSize, "button_rect", "Menu",
                               "continueButton", kNewTaskLabel.en);
  menu.cont = &cont;
  menu.contText = &labelOf(cont);
  menu.contText->get<Text>()->outline = kLabelRim;
  GameObject& resume = ui.button(column, "Continue", kCentre, row(0), kButtonSize, "button_rect", "Menu",
                                 "continueTask", kContinueLabel.en);
  menu.contTaskButton = &resume;
  menu.contTask = &labelOf(resume);
  GameObject& tutorial = ui.button(column, "Tutorial", kCentre, row(3), kButtonSize, "button_rect", "Menu",
                                   "tutButton", kTutorialLabel.en);
  menu.tutorText = &labelOf(tutorial);
  GameObject& flip = ui.toggle(column, "Flip", kCentre, row(4), kButtonSize, "Menu", "changeToggle", kFlipLabel.en);
  menu.contTask->get<Text>()->outline = kLabelRim;
  menu.toggleSb = &flip;
  menu.landText = &labelOf(flip);
  GameObject& quit =
      ui.button(column, "Quit", kCentre, row(5), kButtonSize, "button_rect", "Menu", "exitBut", kQuitLabel.en);
  menu.quitText = &labelOf(quit);

  GameObject& languages = ui.image(*parts.canvas, "lingDrop", kTopRight, Vec2(-220, -80), Vec2(340, 80), "");
  auto& drop = languages.add<Dropdown>();
  drop.options.assign(std::begin(kLanguageNames), std::end(kLanguageNames));
  drop.onValueChanged = Binding{parts.controllers, "Menu", "changeLng"};
  menu.lingDrop = &languages;
  GameObject& version =
      ui.text(*parts.canvas, "version", kBottomRight, Vec2(-220, 40), Vec2(400, 50), "", 30, kPanelText);
  version.get<Text>()->align = Text::Align::Right;
  menu.version = &version;

  GameObject* question = nullptr;
  menu.panelNew = &questionPanel(*parts.canvas, ui, "panelNew", "confirmNewGame", "closeNewPanel", question);
  menu.newGameText = question;

  GameObject& seas = ui.image(*parts.canvas, "panelSea", kCentre, Vec2(0.0f), kQuestionSize, "panel");
  blockTouches(seas);
  menu.panelSea = &seas;
  const Vec2 seaButton(440, 100);
  menu.blackText = &labelOf(ui.button(seas, "blackSea", kCentre, Vec2(-230, 0), seaButton, "button_rect", "Menu",
                                      "selectSeaBlack", kBlackSeaLabel.en));
  menu.barText = &labelOf(ui.button(seas, "barentsSea", kCentre, Vec2(230, 0), seaButton, "button_rect", "Menu",
                                    "selectSeaNord", kBarentsSeaLabel.en));

  menu.panelExit = &questionPanel(*parts.canvas, ui, "panelExit", "premExit", "closePanMenu", question);
  menu.textExit = question;
}

void buildFadeOverlay(SceneParts& parts, WidgetFactory& ui) {
  GameObject& overlay = ui.image(*parts.canvas, "blackImage", kCentre, Vec2(0.0f), Vec2(0.0f), "", kOverlayStart);
  fill(overlay);
  // While the screen darkens and clears, touches wait.
  blockTouches(overlay);
  auto& fade = overlay.add<BlackImage>();
  fade.thisGameObj = &overlay;
  overlay.setActive(false);
  parts.menu->blackImage = &overlay;
  parts.office->blackImage = &overlay;
  parts.map->blackImage = &overlay;
}

}  // namespace ballast
