/*
 * Opens and closes the tally panel, refilling it at each opening instead of keeping it current.
 * Opening it joins the log lines in str_ into one text and puts the counters held in Menu beside
 * labels in the language of Menu::lng. A widget reference may be empty; that widget is then
 * skipped and the rest still fill.
 */
#include <string>

#include "boat/button_manager.h"
#include "boat/log_texts.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The tally button's page turns louder than the other sounds.
constexpr float kBookVolume = 4;

Text* textOf(const Ref<GameObject>& o) {
  GameObject* g = o.get();
  return g ? g->get<Text>() : nullptr;
}

void showLabel(const Ref<GameObject>& o, const Text5& label) {
  Text* t = textOf(o);
  const char* s = label.in(Menu::lng);
  if (t && s) t->text = s;
}

void showNumber(const Ref<GameObject>& o, int n) {
  if (Text* t = textOf(o)) t->text = std::to_string(n);
}
}  // namespace

void ButtonManager::buttonDestroy() {
  if (GameObject* p = panelDestr.get()) p->setActive(true);
  if (AudioSource* b = book.get()) b->playOneShot(snd, kBookVolume);
  // This has to come before the date is written, because mounthDay is read straight after it.
  calcDate();
  if (Text* t = textOf(dateText)) t->text = mounthDay;
  // Starting from empty keeps a second opening from repeating the log. Entries "a" and "b" become
  // a, newline, b, newline.
  descript.clear();
  for (const std::string& line : str_) descript += line + "\n";
  if (Text* t = textOf(eventSheep)) t->text = descript;
  showLabel(inPohod, kTallyPatrol);
  showLabel(all, kTallyCareer);
  showLabel(tonnag, kTallyTonnage);
  showLabel(warSh, kTallyWarships);
  showLabel(cargoSh, kTallyMerchants);
  showLabel(lainerSh, kTallyLiners);
  showLabel(air, kTallyAircraft);
  showNumber(oneTonn, Menu::tonnDemage);
  showNumber(allTonn, Menu::tonnAll);
  showNumber(oneWar, Menu::warDemage);
  showNumber(allWar, Menu::warAll);
  showNumber(oneCargo, Menu::suhDemage);
  showNumber(allCargo, Menu::cargoAll);
  showNumber(oneLainer, Menu::laiDemage);
  showNumber(allLainer, Menu::lainAll);
  showNumber(onrAir, Menu::airDemage);
  showNumber(allAir, Menu::airAll);
}

void ButtonManager::buttonCloseDestroy() {
  if (GameObject* p = panelDestr.get()) p->setActive(false);
}

}  // namespace ballast
