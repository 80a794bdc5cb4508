/*
 * Leads from the menu into play, either through a new task in a chosen sea or by resuming the
 * stored one. Both ways prepare the terrain at once and schedule closeMenu for kScreenChangeDelay
 * later, so the menu stays up until the change.
 */
#include "dock/office.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "maps/map.h"
#include "maps/scenario.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "shell/black_image.h"
#include "shell/menu.h"
#include "shell/menu_texts.h"

namespace ballast {

namespace {
// The first port of a new task in each sea.
constexpr int kNovorossiysk = 1, kVarandey = 5;
}  // namespace

void Menu::fade() { BlackImage::startFade(blackImage.get()); }

void Menu::newGameBut() {
  setShown(panelNew, true);
  setWidgetText(newGameText, kNewGameQuestion.in(lng));
}

void Menu::closeNewPanel() { setShown(panelNew, false); }

void Menu::confirmNewGame() {
  // The reset comes first because it sets port to 1; the sea choice opened next decides the final
  // port.
  newSet();
  continueButton();
  blueContinue();
  setShown(cont, true);
  setShown(version, false);
}

void Menu::continueButton() {
  setShown(panelSea, true);
  // The stored task is given up as soon as the sea choice opens, so loadCareer would then hide the
  // Continue button.
  scene().prefs().setInt("BoatTask", 0);
  Scenario::statTask = false;
  setWidgetText(blackText, kBlackSeaLabel.in(lng));
  setWidgetText(barText, kBarentsSeaLabel.in(lng));
  if (Office* o = controller<Office>(scene())) o->clickSound();
  setShown(version, false);
}

void Menu::startSea(bool blackSea) {
  Scene& s = scene();
  Office* office = controller<Office>(s);
  if (Map* map = controller<Map>(s)) blackSea ? map->terrainBlack() : map->terrainBar();
  if (office) office->buttonOffice();
  s.scheduler().invoke(*this, "closeMenu", kScreenChangeDelay);
  if (office) office->clickSound();
  // Port and sea are set even when no Map controller is found.
  port = blackSea ? kNovorossiysk : kVarandey;
  blackSeaMap = blackSea;
}

void Menu::selectSeaBlack() { startSea(true); }

void Menu::selectSeaNord() { startSea(false); }

// Shared end of startSea and continueTask, so it hides the sea and new-game panels whether or not
// they were opened.
void Menu::closeMenu() {
  if (Map* map = controller<Map>(scene())) map->searchTerrain();
  setShown(panelSea, false);
  setMenuShown(false);
  setShown(panelNew, false);
  // the version line belongs to the menu screen, however the menu was left
  setShown(version, false);
}

void Menu::continueTask() {
  Scene& s = scene();
  PrefStore& prefs = s.prefs();
  if (Office* o = controller<Office>(s)) o->clickSound();
  setShown(version, false);
  fade();
  Map* map = controller<Map>(s);
  // Same rule as in loadCareer: 1 is the Black Sea, anything else the other.
  blackSeaMap = prefs.getInt("numSea") == 1;
  if (map) blackSeaMap ? map->terrainBlack() : map->terrainBar();
  if (map) map->loadSaveGame();
  Scenario::statTask = true;
  Scenario::numFin = prefs.getInt("taskStepCur");
  Scenario::numMaxFin = prefs.getInt("taskStep");
  s.scheduler().invoke(*this, "closeMenu", kScreenChangeDelay);
}

}  // namespace ballast
