/*
 * Shows the tutorial one page at a time. The arrows move num and call tutButton(), which opens the
 * panel and leaves the rest to showPage(). That takes the look from kPageLooks and the text from
 * kTutorialPages at the same index, so both tables must keep the same order and length.
 */
#include <array>
#include <string>

#include "dock/office.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"
#include "shell/tutorial_texts.h"

namespace ballast {

namespace {
// What a page shows beside its text: the framed picture (a picture field of Menu, or none) and the steering panel.
struct PageLook {
  std::string Menu::*picture;
  bool steering;
};
constexpr std::array<PageLook, 11> kPageLooks{{
    {nullptr, false},
    {&Menu::globalMap, false},
    {&Menu::tactikMap, false},
    {&Menu::yakor, false},
    {&Menu::pens, false},
    {&Menu::direct, false},
    {nullptr, false},
    {nullptr, false},
    {nullptr, true},
    {nullptr, false},
    {nullptr, false},
}};
}  // namespace

void Menu::tutButton() {
  setShown(tutFon, true);
  setWidgetText(numPage, std::to_string(num));
  if (Office* o = controller<Office>(scene())) o->clickSound();
  showPage();
}

void Menu::showPage() {
  // Pages count from 1 and the tables from 0: page 9 reads entry 8, the one with the steering
  // panel.
  if (num < 1 || num > static_cast<int>(kPageLooks.size())) return;
  const size_t page = static_cast<size_t>(num - 1);
  const PageLook& look = kPageLooks[page];
  setShown(fonButton, look.picture != nullptr);
  setShown(pic, look.picture != nullptr);
  if (look.picture)
    if (GameObject* p = pic.get())
      if (auto* img = p->get<Image>()) img->sprite = this->*look.picture;
  setShown(movePan, look.steering);
  const char* text = kTutorialPages[page].in(lng);
  if (!text) return;
  // The steering page has its own text widget, so descript is emptied to drop the previous page's
  // text.
  if (look.steering) {
    setWidgetText(moveText, text);
    setWidgetText(descript, "");
  } else {
    setWidgetText(descript, text);
  }
}

void Menu::buttonRight() {
  // Wraps round: with maxNum 11, page 11 goes to 1, and buttonLeft() takes 1 back to 11.
  num = num + 1 > maxNum ? 1 : num + 1;
  setWidgetText(numPage, std::to_string(num));
  tutButton();
}

void Menu::buttonLeft() {
  num = num - 1 < 1 ? maxNum : num - 1;
  setWidgetText(numPage, std::to_string(num));
  tutButton();
}

void Menu::tutButtonClose() { setShown(tutFon, false); }

}  // namespace ballast
