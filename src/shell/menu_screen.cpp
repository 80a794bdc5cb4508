/*
 * Runs the look and settings of the main menu: the "New task" button, the flip toggle, the
 * language, the background picture and the labels. Choosing a language flows from changeLng() to
 * changeFon() and on to changeText(), with lng as the shared state. Widgets are looked up on each
 * use and a missing one is skipped, so the code also works on a partly wired menu.
 */
#include <iterator>

#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"
#include "shell/menu_texts.h"
#include "game/widget_text.h"

namespace ballast {

namespace {
// Looks of the "New task" button: image and label colours, enabled and disabled.
constexpr Color32 kNewTaskBlue{90, 156, 185, 190};
constexpr Color32 kNewTaskGrey{154, 154, 154, 195};
constexpr Color32 kLabelWhite{255, 255, 255, 255};
constexpr Color32 kLabelGrey{156, 156, 156, 255};
// Draws 1..7 pick the second to eighth picture; 0 and 8 the first, so it comes twice as often.
constexpr int kBackgroundDraws = 9;
}  // namespace

// Button state and colours change together, so a grey button also stops reacting; the label hangs
// on its own object and is handled apart.
void Menu::setNewTaskLook(bool enabled) {
  if (GameObject* c = cont.get()) {
    if (auto* b = c->get<Button>()) b->interactable = enabled;
    if (auto* img = c->get<Image>()) img->color = Color::from32(enabled ? kNewTaskBlue : kNewTaskGrey);
  }
  if (GameObject* t = contText.get())
    if (auto* txt = t->get<Text>()) txt->color = Color::from32(enabled ? kLabelWhite : kLabelGrey);
}

void Menu::blueContinue() { setNewTaskLook(true); }

void Menu::greyContinue() { setNewTaskLook(false); }

void Menu::changeToggle() {
  GameObject* t = toggleSb.get();
  Toggle* tg = t ? t->get<Toggle>() : nullptr;
  // Without a toggle neither the orientation nor the stored "flag" changes, so the two keep the
  // same number.
  if (!tg) return;
  scene().screen().orientation = tg->isOn ? 1 : 0;
  scene().prefs().setInt("flag", tg->isOn ? 1 : 0);
}

void Menu::hideOverlays() {
  for (GameObject* o : {panelSea.get(), tutFon.get(), movePan.get(), panelNew.get()})
    if (o) o->setActive(false);
}

void Menu::showMenuScreen() {
  scene().screen().neverSleep = true;
  setMenuShown(true);
  changeFon();
  changeText();
  if (GameObject* p = panelExit.get()) p->setActive(false);
  setVersionLine();
}

void Menu::setVersionLine() {
  if (GameObject* v = version.get()) {
    v->setActive(true);
    setWidgetText(v, std::string(kVersionPrefix) + scene().screen().version);
  }
}

void Menu::setMenuShown(bool shown) {
  for (GameObject* o : {panelMenu.get(), buttonMenu.get(), lingDrop.get()})
    if (o) o->setActive(shown);
}

void Menu::changeLng() {
  GameObject* o = lingDrop.get();
  Dropdown* d = o ? o->get<Dropdown>() : nullptr;
  // The value indexes options below, so an index outside the list must end here.
  if (!d || d->value < 0 || d->value >= static_cast<int>(d->options.size())) return;
  const std::string& picked = d->options[static_cast<size_t>(d->value)];
  for (int i = 0; i < static_cast<int>(std::size(kLanguageNames)); ++i) {
    // A name not in kLanguageNames leaves lng and the preference as they were, but the background
    // is still drawn anew.
    if (picked != kLanguageNames[i]) continue;
    lng = i;
    scene().prefs().setInt("lng", lng);
    break;
  }
  changeFon();
}

void Menu::changeFon() {
  const std::string* pictures[] = {&fon1, &fon2, &fon3, &fon4, &fon5, &fon6, &fon7, &fon8};
  const int draw = scene().cosmetic().range(0, kBackgroundDraws);
  // Draw 1 gives pictures[1], which is fon2, and draw 7 gives fon8; 0 and 8 fall through to fon1.
  const std::string& picture = (draw >= 1 && draw <= 7) ? *pictures[draw] : fon1;
  if (GameObject* p = panelMenu.get())
    if (auto* img = p->get<Image>()) img->sprite = picture;
  changeText();
}

void Menu::changeText() {
  // The labels have five languages, so any other index leaves the present texts standing.
  if (lng < 0 || lng > 4) return;
  setWidgetText(newText, kNewGameLabel.in(lng));
  setWidgetText(contText, kNewTaskLabel.in(lng));
  setWidgetText(landText, kFlipLabel.in(lng));
  setWidgetText(quitText, kQuitLabel.in(lng));
  setWidgetText(tutorText, kTutorialLabel.in(lng));
  setWidgetText(contTask, kContinueLabel.in(lng));
  if (GameObject* o = lingDrop.get())
    if (auto* d = o->get<Dropdown>()) d->value = lng;
}

}  // namespace ballast
