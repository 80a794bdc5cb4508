/*
 * Shows the boat's events on screen and keeps the dated log of them. An announcement is displayed
 * first; if it carries a log line, that line gets the current date in front and joins str_, and
 * the date is saved in the preferences. An aircraft hit chooses its message by textAir instead of
 * having a fixed one.
 */
#include <string>

#include "boat/button_manager.h"
#include "boat/log_texts.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
constexpr int kDaysInYear = 364;

void clearText(const Ref<GameObject>& o) {
  if (GameObject* g = o.get())
    if (auto* t = g->get<Text>()) t->text.clear();
}
}  // namespace

void ButtonManager::announce(const Announcement& a) {
  announce(a.text, a.colour);
  // Without an English log text the event is shown on screen but not logged.
  if (!a.log.en) return;
  textEvent = a.log.in(Menu::lng);
  eventAdd();
}

void ButtonManager::eventAdd() {
  // Must run before the line is built, since it refreshes the mounthDay put in front of it.
  calcDate();
  str_.push_back(mounthDay + textEvent);
  // a script that shortens the log trims it to the new length at once
  while (!str_.empty() && static_cast<int>(str_.size()) > maxEvent) str_.erase(str_.begin());
  scene().prefs().setInt("Date", curDate);
}

// Walks the months in rising order of lastDay. If one month ends on day 31 and the next on 59,
// date 40 becomes day 9 of the second. A date outside the year leaves the previous mounthDay in
// place.
void ButtonManager::calcDate() {
  if (curDate < 1 || curDate > kDaysInYear) return;
  int before = 0;
  for (const Month& m : kMonths) {
    if (curDate <= m.lastDay) {
      numDate = curDate - before;
      mounthDay = std::to_string(numDate) + m.name.in(Menu::lng);
      return;
    }
    before = m.lastDay;
  }
}

void ButtonManager::cleanerText() {
  for (const Ref<GameObject>* o : {&nameSheep, &distSheep, &speedSh, &cource}) clearText(*o);
}

void ButtonManager::demHospital() { announce(kLinerSunk); }
void ButtonManager::demSuh() { announce(kCargoSunk); }
void ButtonManager::demWar() { announce(kCruiserSunk); }
void ButtonManager::demEsm() { announce(kDestroyerSunk); }
void ButtonManager::demTral() { announce(kMinesweeperSunk); }
void ButtonManager::mel() { announce(kAground); }
void ButtonManager::torpedaMove() { announce(kTorpedoAway); }
void ButtonManager::torpedaHit() { announce(kTorpedoHit); }
void ButtonManager::torpedaZero() { announce(kTorpedoMissed); }
void ButtonManager::airDetect() { announce(kAirDetected); }
void ButtonManager::convoiDetect() { announce(kConvoyDetected); }
void ButtonManager::finishTask() { announce(kTaskDone); }
void ButtonManager::noTonnag() { announce(kNeedTonnage); }

void ButtonManager::demageAir() {
  const bool known = textAir >= 1 && textAir <= static_cast<int>(kAircraftHits.size());
  // an unknown hit repeats the message showing, in green
  announce(known ? kAircraftHits[static_cast<size_t>(textAir - 1)] : Text5{}, kSuccessGreen);
  // Other hits end here with their screen message; a downed aircraft also enters the log.
  if (textAir != kAircraftDowned) return;
  textEvent = kAircraftDownedLog.in(Menu::lng);
  eventAdd();
}

}  // namespace ballast
