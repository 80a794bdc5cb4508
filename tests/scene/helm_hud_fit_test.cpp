#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boat/boat_class.h"
#include "boat/button_manager.h"
#include "boat/view_texts.h"
#include "dock/office.h"
#include "shell/menu.h"
#include "game_scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {
namespace {

// Whether a widget is something the player reads or touches: a picture, a text, a control.
bool shown(const GameObject& o) {
  if (const Image* img = o.get<Image>(); img && img->visible && img->color.a > 0) return true;
  if (const Text* t = o.get<Text>(); t && !t->text.empty()) return true;
  return isInteractable(o) && (o.get<Button>() || o.get<PointerEvents>());
}

// Every shown widget under o, skipping the subtrees named in `away` (what that position hides on purpose).
void collect(GameObject& o, const std::vector<const GameObject*>& away, std::vector<GameObject*>& out) {
  for (const GameObject* a : away)
    if (&o == a) return;
  if (!o.activeSelf()) return;
  if (o.get<Widget>() && shown(o)) out.push_back(&o);
  for (Transform* c : o.transform().children()) collect(c->gameObject(), away, out);
}

// Whether two rectangles share more than an edge.
bool overlap(const CanvasRect& a, const CanvasRect& b) {
  return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
         b.min.y < a.min.y + a.size.y;
}

// Where a widget shows: its rectangle, and for a text on a plate the plate reaching a little past the letters
// (which fit the rectangle).
CanvasRect placeOf(Scene& scene, const GameObject& w) {
  CanvasRect r = scene.ui().rectOf(w);
  if (const Text* t = w.get<Text>(); t && t->plate.a > 0) {
    const Vec2 pad = Vec2(0.55f, 0.28f) * t->fontSize;
    r.min -= pad;
    r.size += 2.0f * pad;
  }
  return r;
}

struct Screen {
  const char* name;
  int width, height;
};

TEST(HelmHud, EveryControlOfEachPanelPositionIsWhollyOnScreenAtEveryAspect) {
  const Screen screens[] = {{"16:9", 1920, 1080}, {"16:10", 1728, 1080}, {"4:3", 1440, 1080},
                            {"19.5:9 phone", 2340, 1080}, {"21:9", 2520, 1080}, {"16:9 small", 1280, 720}};
  for (const Screen& s : screens) {
    testing::GameScene game(s.width, s.height);
    ASSERT_TRUE(game.built);
    game.run(2);  // the boat is made and the helm's panels are shown
    Scene& scene = game.scene;
    ButtonManager& helm = *scene.find("scrObj")->get<ButtonManager>();
    GameObject& panel = *helm.speedPanel.get();
    // the port button and a message show only at times: show them as they would be
    scene.find("scrObj")->get<Office>()->buttonPort->setActive(true);
    for (const char* atTimes : {"buttonTask", "buttonTactic"}) scene.find(atTimes)->setActive(true);
    // and the torpedo reload dial, shown while a tube reloads
    helm.timer.get()->setActive(true);
    helm.message = "Capitaine, nous nous échouons.";
    helm.showTextScreen();
    const Vec2 window = scene.ui().canvasSize();
    GameObject* speedGauge = scene.find("speedGauge");
    GameObject* depthGauge = scene.find("depthGauge");
    ASSERT_TRUE(speedGauge && depthGauge);

    struct Position {
      const char* name;
      float x;
      std::vector<const GameObject*> away;  // closed, the gauges slide off the right edge
    };
    const Position positions[] = {{"open", helm.openPos, {}}, {"closed", helm.closePos, {speedGauge, depthGauge}}};
    for (const Position& p : positions) {
      panel.get<Widget>()->anchoredPosition.x = p.x;
      std::vector<GameObject*> widgets;
      collect(*scene.ui().canvas(), p.away, widgets);
      ASSERT_GT(widgets.size(), 20u);
      for (const GameObject* w : widgets) {
        if (w == &panel && p.x == helm.closePos) continue;  // its plate slides out with the gauges, checked below
        const CanvasRect r = scene.ui().rectOf(*w);
        const bool inside = r.min.x >= -0.5f && r.min.y >= -0.5f && r.min.x + r.size.x <= window.x + 0.5f &&
                            r.min.y + r.size.y <= window.y + 0.5f;
        EXPECT_TRUE(inside) << w->path() << " lies partly outside the " << s.name << " window with the panel "
                            << p.name << ": " << r.min.x << "," << r.min.y << " size " << r.size.x << "x" << r.size.y
                            << " in " << window.x << "x" << window.y;
      }
    }
    // The menu's column, shown over the sea at the start, keeps clear of the depth panel.
    {
      const Menu& menu = *scene.find("scrObj")->get<Menu>();
      const CanvasRect flip = scene.ui().rectOf(*menu.toggleSb.get());
      const CanvasRect depth = scene.ui().rectOf(*helm.deptPanel.get());
      EXPECT_FALSE(overlap(flip, depth)) << "the Flip toggle overlaps the depth panel at " << s.name << ": "
                                         << flip.min.y << ".." << flip.min.y + flip.size.y << " against "
                                         << depth.min.y << ".." << depth.min.y + depth.size.y;
    }
    // (the menu closed, as at sea)
    scene.find("scrObj")->get<Menu>()->closeMenu();
    // The message line keeps its own row: its plate, reaching a little past the letters, covers no other
    // control with the panel open, however long the text (a long one shrinks within the row).
    {
      panel.get<Widget>()->anchoredPosition.x = helm.openPos;
      std::vector<GameObject*> widgets;
      collect(*scene.ui().canvas(), {}, widgets);
      GameObject& line = *helm.owerText.get();
      const CanvasRect plate = placeOf(scene, line);
      for (const GameObject* w : widgets) {
        if (w == &line || w == helm.dragImageAround.get()) continue;
        const CanvasRect r = scene.ui().rectOf(*w);
        EXPECT_FALSE(overlap(plate, r)) << "the message line covers " << w->path() << " at " << s.name;
      }
    }
    // Nothing else frames or covers the depth panel: only its own buttons and gauge lie on it.
    {
      GameObject& depth = *helm.deptPanel.get();
      std::vector<GameObject*> widgets;
      collect(*scene.ui().canvas(), {&depth}, widgets);
      const CanvasRect place = scene.ui().rectOf(depth);
      for (const GameObject* w : widgets) {
        if (w == helm.dragImageAround.get()) continue;
        EXPECT_FALSE(overlap(place, scene.ui().rectOf(*w))) << w->path() << " lies on the depth panel at " << s.name;
      }
    }
    // closed, the gauges are wholly out of sight rather than cut by the edge
    panel.get<Widget>()->anchoredPosition.x = helm.closePos;
    for (const GameObject* g : {speedGauge, depthGauge}) EXPECT_GE(scene.ui().rectOf(*g).min.x, window.x) << s.name;
    const CanvasRect plate = scene.ui().rectOf(panel);
    EXPECT_GE(plate.min.x, 0) << s.name;
    EXPECT_GE(plate.min.y, 0) << s.name;
  }
}

// The part of the HUD a widget belongs to: the canvas's own child it hangs under, except that each view button
// and each control on a view panel stands on its own.
const GameObject* partOf(const GameObject& w, const GameObject& canvas, const std::vector<const GameObject*>& rows) {
  const GameObject* o = &w;
  for (;;) {
    const GameObject& parent = o->transform().parent()->gameObject();
    if (&parent == &canvas) return o;
    for (const GameObject* r : rows)
      if (&parent == r) return o;
    o = &parent;
  }
}

// Letters in a UTF-8 text.
size_t letters(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The longest text identification can put in each read-out, over every ship in English and Russian, at the
// ray's farthest reach (23 cables), a two-figure speed and a three-figure course.
std::vector<std::pair<Ref<GameObject> ButtonManager::*, std::string>> longestReadouts() {
  std::vector<std::pair<Ref<GameObject> ButtonManager::*, std::string>> r{
      {&ButtonManager::nameSheep, ""}, {&ButtonManager::distSheep, ""}, {&ButtonManager::speedSh, ""},
      {&ButtonManager::cource, ""}};
  for (const ShipIdentity& s : kShipIdentities)
    for (const bool ru : {false, true}) {
      const auto in = [ru](const Text5& t) { return std::string(ru ? t.ru : t.en); };
      const std::string texts[] = {in(s.type), in(s.distance) + "23" + in(s.distanceUnit),
                                   in(s.speed) + "14" + in(s.speedUnit), in(s.course) + "359"};
      for (size_t i = 0; i < r.size(); ++i)
        if (letters(texts[i]) > letters(r[i].second)) r[i].second = texts[i];
    }
  return r;
}

TEST(HelmHud, NoViewHasAControlOnAnotherAtEveryAspect) {
  const Screen screens[] = {{"16:9", 1920, 1080}, {"16:10", 1728, 1080}, {"4:3", 1440, 1080},
                            {"19.5:9 phone", 2340, 1080}, {"21:9", 2520, 1080}, {"16:9 small", 1280, 720}};
  struct View {
    const char* name;
    void (ButtonManager::*open)();
    Launchers launchers;
  };
  const View views[] = {{"the all-around view", &ButtonManager::aroundButton, Launchers::oneTube},
                        {"the periscope with one tube", &ButtonManager::periscopeButton, Launchers::oneTube},
                        {"the periscope with two tubes", &ButtonManager::periscopeButton, Launchers::twoTubes},
                        {"the periscope with four collars", &ButtonManager::periscopeButton, Launchers::dropCollars},
                        {"the deck gun's view", &ButtonManager::parentGun, Launchers::oneTube},
                        {"the machine gun's view", &ButtonManager::mashGunButton, Launchers::oneTube}};
  const auto readouts = longestReadouts();
  for (const Screen& s : screens) {
    for (const View& v : views) {
      testing::GameScene game(s.width, s.height);
      ASSERT_TRUE(game.built);
      game.run(2);
      Scene& scene = game.scene;
      scene.find("scrObj")->get<Menu>()->closeMenu();
      int boat = 1;
      while (boatClassParams(boat).launchers != v.launchers) ++boat;
      Menu::numBoat = boat;
      ButtonManager& helm = *scene.find("scrObj")->get<ButtonManager>();
      // on the surface with both guns fitted, so every view opens and shows its button
      ButtonManager::upPlayer = true;
      Office::numGun = 4;
      Office::numPul = 1;
      helm.offButtonGun();
      (helm.*v.open)();
      // what shows only at times, shown as it would be: the port button, the task and map buttons, a
      // reloading tube's dial, a long message, a ship identified with the longest texts
      scene.find("scrObj")->get<Office>()->buttonPort->setActive(true);
      for (const char* atTimes : {"buttonTask", "buttonTactic"}) scene.find(atTimes)->setActive(true);
      helm.timer.get()->setActive(true);
      helm.message = "Capitaine, nous nous échouons.";
      helm.showTextScreen();
      for (const auto& [field, text] : readouts) (helm.*field).get()->get<Text>()->text = text;
      helm.speedPanel.get()->get<Widget>()->anchoredPosition.x = helm.openPos;
      GameObject& canvas = *scene.ui().canvas();
      GameObject& periscope = *helm.panelPer.get();
      // the sea surfaces and the eyepiece's glass and black lie under everything on purpose
      std::vector<const GameObject*> under{helm.dragImageAround.get(), helm.panelTouchGun.get()};
      for (Transform* c : periscope.transform().children())
        if (c->gameObject().name() == "glass" || c->gameObject().name().rfind("bar", 0) == 0)
          under.push_back(&c->gameObject());
      std::vector<GameObject*> widgets;
      collect(canvas, under, widgets);
      std::erase(widgets, &periscope);
      for (const auto& [field, text] : readouts)
        ASSERT_NE(std::find(widgets.begin(), widgets.end(), (helm.*field).get()), widgets.end())
            << (helm.*field).get()->path() << " is not shown in " << v.name;
      const std::vector<const GameObject*> rows{scene.find("viewButtons"), &periscope};
      const Vec2 window = scene.ui().canvasSize();
      const char* at = s.name;
      for (const GameObject* w : widgets) {
        const CanvasRect r = placeOf(scene, *w);
        EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.min.x + r.size.x <= window.x + 0.5f &&
                    r.min.y + r.size.y <= window.y + 0.5f)
            << w->path() << " lies partly outside the " << at << " window in " << v.name;
      }
      // the compass's marker rides on the compass, the periscope dial's index on that dial
      const GameObject* dialIndex = scene.find("obzorIndex");
      const auto ridesOn = [&](const GameObject* a, const GameObject* b) {
        return (a == helm.moveOb.get() && b == helm.kompasPan.get()) || (a == dialIndex && b == helm.obzorRt.get());
      };
      std::set<std::pair<const GameObject*, const GameObject*>> clashes;  // each pair of parts told once
      for (size_t i = 0; i < widgets.size(); ++i) {
        const GameObject* a = partOf(*widgets[i], canvas, rows);
        for (size_t j = i + 1; j < widgets.size(); ++j) {
          const GameObject* b = partOf(*widgets[j], canvas, rows);
          if (a == b || ridesOn(a, b) || ridesOn(b, a) || clashes.contains({a, b})) continue;
          if (!overlap(placeOf(scene, *widgets[i]), placeOf(scene, *widgets[j]))) continue;
          clashes.insert({a, b});
          clashes.insert({b, a});
          ADD_FAILURE() << widgets[i]->path() << " and " << widgets[j]->path() << " overlap at " << at << " in "
                        << v.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ballast
