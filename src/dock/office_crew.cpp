/*
 * Shows the details of one crew post on the dock's crew panel. Each button passes a fixed index to
 * openPost, which takes the picture, frame place and efficiency from the posts table and the
 * wording from the text tables. It stores the efficiency in eff, from which sizeEffection colours
 * and sizes the bar.
 */
#include <array>
#include <string>

#include "dock/crew_texts.h"
#include "dock/office.h"
#include "game/widget_text.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// One crew post: its efficiency, its picture and where the selection frame marks it on the crew panel.
struct Post {
  // Points at the live Menu value, so each opening of a post shows the current efficiency.
  float* efficiency;
  std::string Office::*picture;
  float frameX, frameY;
};
// The row order must match kPostTitles and kPostDescriptions, because openPost uses one index for
// all three.
const std::array<Post, 5>& posts() {
  static const std::array<Post, 5> table{{
      {&Menu::effectBoatsman, &Office::boats, -118, -74},
      {&Menu::effectKondElecric, &Office::kondEl, -60, -74},
      {&Menu::effectMinnoMashKond, &Office::minMashKond, 0, -74},
      {&Menu::effectRulevoiKond, &Office::rulevoiKond, 60, -74},
      {&Menu::effectStMashSodergatel, &Office::stMashSoderg, 118, -74},
  }};
  return table;
}

// The efficiency bar: red below 20, yellow to 64, green from 65; 500 wide at 100 %, 15 high, growing from x -250.
constexpr Color32 kBarRed{248, 29, 0, 255};
constexpr Color32 kBarYellow{248, 248, 0, 255};
constexpr Color32 kBarGreen{0, 248, 156, 255};
constexpr int kYellowFrom = 20, kGreenFrom = 65;
constexpr int kBarFullWidth = 500;
constexpr float kBarHeight = 15;
}  // namespace

void Office::openPost(int post) {
  const Post& p = posts()[static_cast<size_t>(post)];
  clickSound();
  if (Widget* f = widgetOf(ramkaOfficer)) f->anchoredPosition = Vec2(p.frameX, p.frameY);
  setShown(infoOficer, true);
  if (GameObject* photo = fotoPogon.get())
    if (auto* img = photo->get<Image>()) img->sprite = this->*p.picture;
  // The fraction is dropped, so 64.9 becomes 64 and is still yellow. eff has to be set before
  // sizeEffection reads it.
  eff = static_cast<int>(*p.efficiency);
  sizeEffection();
  const int l = Menu::lng;
  if (l < 0 || l > 4) return;
  setWidgetText(special, kPostTitles[static_cast<size_t>(post)].in(l));
  setWidgetText(efficiencyText, std::string(kEfficiencyPrefix.in(l)) + std::to_string(eff) + kEfficiencySuffix.in(l));
  setWidgetText(descriptionOf, kPostDescriptions[static_cast<size_t>(post)].in(l));
}

void Office::butBoats() { openPost(0); }
void Office::butKondElecric() { openPost(1); }
void Office::butMinMashKond() { openPost(2); }
void Office::butRulevoiKond() { openPost(3); }
void Office::butStMashSodergatel() { openPost(4); }

void Office::sizeEffection() {
  GameObject* bar = effectGreen.get();
  if (!bar) return;
  const Color32 c = eff < kYellowFrom ? kBarRed : eff < kGreenFrom ? kBarYellow : kBarGreen;
  if (auto* img = bar->get<Image>()) img->color = Color::from32(c);
  numEff = static_cast<float>(eff * kBarFullWidth / 100);
  if (Widget* w = widgetOf(effectGreen)) {
    w->sizeDelta = Vec2(numEff, kBarHeight);
    // Moving the centre by half the width keeps the left end fixed. At 65 % the bar is 325 wide
    // and its centre is at 162.5 - 250 = -87.5, so it starts at -250.
    w->anchoredPosition = Vec2(numEff * 0.5f - kBarFullWidth / 2.0f, 0);
  }
}

void Office::closeWindTeam() { setShown(infoOficer, false); }

}  // namespace ballast
