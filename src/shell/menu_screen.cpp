#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Looks of the "New task" button: image and label colours, enabled and disabled.
constexpr Color32 kNewTaskBlue{90, 156, 185, 190};
constexpr Color32 kNewTaskGrey{154, 154, 154, 195};
constexpr Color32 kLabelWhite{255, 255, 255, 255};
constexpr Color32 kLabelGrey{156, 156, 156, 255};
// Labels of the menu's career controls in the five languages: New task, orientation toggle, Continue.
struct MenuLabels {
  const char* newTask;
  const char* flip;
  const char* resume;
};
constexpr MenuLabels kLabels[5] = {
    {"New task", "Flip", "Continue"},
    {"Новое задание", "Перевернуть", "Продолжить"},
    {"Nova tarefa", "Inverter", "Continue o jogo"},
    {"Nuovo compito", "Capovolgi", "Continua il gioco"},
    {"Nouvelle tâche", "Retourner", "Continuez le jeu"},
};

void setLabel(const Ref<GameObject>& o, const char* text) {
  if (GameObject* g = o.get())
    if (auto* t = g->get<Text>()) t->text = text;
}
}  // namespace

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
  if (!tg) return;
  scene().screen().orientation = tg->isOn ? 1 : 0;
  scene().prefs().setInt("flag", tg->isOn ? 1 : 0);
}

void Menu::changeText() {
  if (lng < 0 || lng > 4) return;
  const MenuLabels& l = kLabels[lng];
  setLabel(contText, l.newTask);
  setLabel(landText, l.flip);
  setLabel(contTask, l.resume);
}

}  // namespace ballast
