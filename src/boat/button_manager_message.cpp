/*
 * Puts a coloured message on screen and clears it when its time is up. A text missing in the
 * player's language leaves the last message, which is shown again.
 */
#include "boat/button_manager.h"
#include "game/text5.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

void ButtonManager::announce(const Text5& text, Color32 color) {
  textColor = color;
  if (const char* t = text.in(Menu::lng)) message = t;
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
  // The lifetime stretches with the time scale: 4 seconds at scale 2 last 8 on the scene clock.
  if (s.time().time <= timeStartText + timeLiveText * s.time().timeScale) return;
  if (GameObject* o = owerText.get())
    if (auto* t = o->get<Text>()) t->text.clear();
  premText = false;
}

}  // namespace ballast
