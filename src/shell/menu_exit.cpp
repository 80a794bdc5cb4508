/*
 * Handles leaving a game and quitting the program. The exit question stops time, and both
 * cancelling and accepting set it running again. Accepting starts a fade and schedules the return
 * to the menu for kScreenChangeDelay later; quitting waits the same time before asking the screen
 * to quit.
 */
#include "boat/button_manager.h"
#include "dock/office.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "maps/cam_move.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "shell/black_image.h"
#include "shell/menu.h"
#include "shell/menu_texts.h"

namespace ballast {

void Menu::closeGame() {
  setShown(panelExit, true);
  scene().time().timeScale = 0;
  setWidgetText(textExit, kExitQuestion.in(lng));
}

void Menu::closePanMenu() {
  setShown(panelExit, false);
  scene().time().timeScale = 1;
}

void Menu::premExit() {
  Scene& s = scene();
  fade();
  s.scheduler().invoke(*this, "closeGameBut", kScreenChangeDelay);
  if (Office* o = controller<Office>(s)) o->clickSound();
  s.time().timeScale = 1;
  // The date lives in ButtonManager during play; loadCareer reads it back from this key.
  s.prefs().setInt("Date", ButtonManager::curDate);
}

void Menu::closeGameBut() {
  Scene& s = scene();
  if (Office* o = controller<Office>(s)) o->searchOther();
  setShown(panelExit, false);
  setMenuShown(true);
  if (GameObject* boat = s.find("player")) {
    boat->transform().setPosition(Vec3(0.0f));
    s.destroy(*boat);
  }
  CamMove::premPlayer = false;
  setVersionLine();
}

void Menu::exitBut() {
  fade();
  scene().scheduler().invoke(*this, "close", kScreenChangeDelay);
  if (Office* o = controller<Office>(scene())) o->clickSound();
}

void Menu::close() { scene().screen().quitRequested = true; }

}  // namespace ballast
