/*
 * Builds the whole game scene once per language, walks it through its screens by calling the menu
 * and dock controllers, and after each step measures every visible text. Each step is a name and a
 * function, and the steps run in order on one scene, each starting from what the last left open.
 * English runs first and records its texts, against which the other languages are checked for
 * gaps. Text is laid out by the renderer's own layout code and glyph atlas, with no window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scratch_dir.h"
#include "dock/office.h"
#include "platform/prefs_store.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/sdl_gl/render/glyph_atlas.h"
#include "platform/sdl_gl/render/text_layout.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "scene/build_scene.h"
#include "shell/menu.h"

namespace ballast {
namespace {

using render::FontFace;

// One screen as the player reaches it, opened by the controllers' own operations.
struct ScreenStep {
  const char* name;
  std::function<void(Menu&, Office&)> open;
};

// Order matters: later steps close what earlier ones opened, so put a new step where its screen
// can be reached.
std::vector<ScreenStep> screens() {
  std::vector<ScreenStep> s{
      {"menu", [](Menu& m, Office&) { m.changeText(); }},
      {"new game question", [](Menu& m, Office&) { m.newGameBut(); }},
      {"sea choice", [](Menu& m, Office&) { m.continueButton(); }},
      {"exit question", [](Menu& m, Office&) { m.closeGame(); }},
  };
  // The lambda copies the page number, because it runs long after this loop has ended.
  for (int page = 1; page <= 11; ++page)
    s.push_back({"tutorial page", [page](Menu& m, Office&) {
                   m.num = page;
                   m.tutButton();
                 }});
  s.push_back({"close the menu", [](Menu& m, Office&) {
                 m.tutButtonClose();
                 m.closePanMenu();
                 m.closeMenu();
               }});
  for (int boat = 1; boat <= 5; ++boat) {
    s.push_back({"dock", [boat](Menu&, Office& o) {
                   Menu::numBoat = Menu::appPoint = boat;
                   o.onDock();
                   o.createSub();
                 }});
    s.push_back({"boat description", [](Menu&, Office& o) { o.question(); }});
    // The guns are pointers to member functions, called on the office when the step runs; the
    // description opened just before is closed first.
    for (auto gun : {&Office::pulButton, &Office::Hotchkiss37, &Office::Hotchkiss47, &Office::Hotchkiss57,
                     &Office::cane75})
      s.push_back({"gun selection", [gun](Menu&, Office& o) {
                     o.closeDescription();
                     (o.*gun)();
                   }});
    s.push_back({"gun installed", [](Menu&, Office& o) { o.pressGunButton(); }});
    for (auto post : {&Office::butBoats, &Office::butKondElecric, &Office::butMinMashKond, &Office::butRulevoiKond,
                      &Office::butStMashSodergatel})
      s.push_back({"crew", [post](Menu&, Office& o) {
                     o.buttonCloseInstall();
                     o.closeGunSelect();
                     (o.*post)();
                   }});
    s.push_back({"crew closed", [](Menu&, Office& o) { o.closeWindTeam(); }});
  }
  return s;
}

// Every screen in every language: each text drawn with glyphs the font has, inside its widget, and none that
// English shows left empty.
class ScreenTexts : public ::testing::Test {
 protected:
  // registerGame also fills the registry with the start values of the game's statics, which
  // resetStatics puts back later.
  void SetUp() override {
    ASSERT_TRUE(atlas_.init(error_)) << error_;
    registerGame(startValues_);
  }
  void TearDown() override { startValues_.resetStatics(); }

  // Expects language 0 to be checked first, since that pass fills the map. The step number in the
  // key keeps steps with the same name apart, such as the five docks.
  void check(Scene& scene, const std::string& where, int lng, std::map<std::string, std::string>& english) {
    std::vector<GameObject*> texts;
    collect(scene.ui().canvas(), texts);
    for (GameObject* o : texts) {
      const Text& t = *o->get<Text>();
      const std::string key = where + " " + o->path();
      if (lng == 0) english[key] = t.text;
      if (t.text.empty()) {
        EXPECT_TRUE(english[key].empty()) << key << " has no text in language " << lng;
        continue;
      }
      const FontFace face = onButton(*o) ? FontFace::Bold : FontFace::Regular;
      for (size_t i = 0; i < t.text.size();) {
        const char32_t cp = render::nextCodepoint(t.text, i);
        if (cp == '\n' || cp == ' ') continue;
        EXPECT_TRUE(atlas_.hasGlyph(face, cp)) << key << ": no glyph U+" << std::hex << static_cast<unsigned>(cp);
      }
      CanvasRect r = scene.ui().rectOf(*o);
      // A toggle's box takes 1.2 times the shorter side: a 300 by 40 widget leaves 252 for its
      // text.
      if (o->get<Toggle>()) r.size.x -= std::min(r.size.x, r.size.y) * 1.2f;
      const int px = std::max(1, static_cast<int>(std::lround(t.fontSize)));
      // Text larger than the biggest raster glyph is laid out at that size and scaled up. If the
      // limit were 100, size 150 would give a magnification of 1.5, and a 300 wide widget would be
      // laid out as 200.
      const int raster = std::min(px, render::kMaxGlyphPixels);
      const float magnify = static_cast<float>(px) / static_cast<float>(raster);
      render::layoutText(t.text, face, raster, r.size.x / magnify, atlas_, layout_);
      EXPECT_LE(layout_.height() * magnify, r.size.y + 1) << key << " in language " << lng << " overflows: \""
                                                          << t.text << "\"";
      bool brokenWord = false;
      // A break is bad when neither side of it is a space or newline: "New task" may break at 3 or
      // 4, but at 6 it would split "ta" from "sk".
      for (const render::TextLine& line : layout_.lines)
        brokenWord = brokenWord || (line.end < t.text.size() && t.text[line.end] != ' ' && t.text[line.end] != '\n' &&
                                    line.end > 0 && t.text[line.end - 1] != ' ' && t.text[line.end - 1] != '\n');
      EXPECT_FALSE(brokenWord) << key << " in language " << lng << " breaks a word: \"" << t.text << "\"";
    }
  }

  static bool onButton(const GameObject& o) {
    const Transform* p = o.transform().parent();
    return o.get<Button>() || (p && p->gameObject().get<Button>());
  }
  // An inactive object hides its whole subtree, so the walk stops there; a null canvas yields no
  // texts.
  static void collect(GameObject* o, std::vector<GameObject*>& out) {
    if (!o || !o->activeSelf()) return;
    if (o->get<Text>()) out.push_back(o);
    for (const Transform* c : o->transform().children()) collect(&c->gameObject(), out);
  }

  std::string error_;
  render::GlyphAtlas atlas_;
  render::TextLayout layout_;
  Registry startValues_;
};

TEST_F(ScreenTexts, EveryScreenInEveryLanguageFitsItsWidgetsInGlyphsTheFontHas) {
  std::map<std::string, std::string> english;
  for (int lng = 0; lng < 5; ++lng) {
    ScratchDir dir;
    // Declared before the scene, which keeps a pointer to it, so that it outlives the scene.
    PrefStore store(dir.path() + "/career.db");
    Scene scene;
    scene.setPrefs(&store);
    scene.screen().width = 1920;
    scene.screen().height = 1080;
    std::string error;
    ASSERT_TRUE(buildScene(scene, error)) << error;
    scene.startPending();
    Menu& menu = *scene.find("scrObj")->get<Menu>();
    Office& office = *scene.find("scrObj")->get<Office>();
    Menu::lng = lng;
    // Shown by hand so that its label is measured too.
    if (GameObject* resume = menu.contTaskButton.get()) resume->setActive(true);
    Office::dockMode = true;
    const std::vector<ScreenStep> steps = screens();
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i].open(menu, office);
      check(scene, std::to_string(i) + " " + steps[i].name, lng, english);
    }
    // Language, dock mode and boat number are statics and would carry over into the next
    // language's scene.
    startValues_.resetStatics();
  }
}

}  // namespace
}  // namespace ballast
