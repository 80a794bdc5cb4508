#include "boat/button_manager.h"
#include "boat/message_colours.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
constexpr const char* kAground[5] = {"Captain, we're running aground.", "Капитан, мы сели на мель.",
                                     "Capitão, estamos encalhados.", "Capitano, ci stiamo arenando.",
                                     "Capitaine, nous nous échouons."};
constexpr const char* kBatteryDead[5] = {"Captain, the battery is dead.", "Капитан, аккумулятор разряжен.",
                                         "Capitão, a bateria acabou.", "Capitano, la batteria è scarica.",
                                         "Capitaine, la batterie est morte."};
}  // namespace

void ButtonManager::announce(const char* const (&texts)[5], Color32 color) {
  textColor = color;
  if (Menu::lng >= 0 && Menu::lng <= 4) message = texts[Menu::lng];
  showTextScreen();
}

void ButtonManager::showTextScreen() {
  premText = true;
  timeStartText = scene().time().time;
  if (GameObject* o = owerText.get()) {
    o->setActive(true);
    if (auto* t = o->get<Text>()) {
      t->text = message;
      t->color = Color::from32(textColor);
    }
  }
  scene().noteMessage(message);
}

void ButtonManager::OffTextScreen() {
  const Scene& s = scene();
  if (s.time().time <= timeStartText + timeLiveText * s.time().timeScale) return;
  if (GameObject* o = owerText.get())
    if (auto* t = o->get<Text>()) t->text.clear();
  premText = false;
}

void ButtonManager::mel() { announce(kAground, kDangerRed); }

void ButtonManager::akomZero() { announce(kBatteryDead, kDangerRed); }

}  // namespace ballast
