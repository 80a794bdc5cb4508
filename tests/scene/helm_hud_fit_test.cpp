#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boat/button_manager.h"
#include "dock/office.h"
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
    // closed, the gauges are wholly out of sight rather than cut by the edge
    panel.get<Widget>()->anchoredPosition.x = helm.closePos;
    for (const GameObject* g : {speedGauge, depthGauge}) EXPECT_GE(scene.ui().rectOf(*g).min.x, window.x) << s.name;
    const CanvasRect plate = scene.ui().rectOf(panel);
    EXPECT_GE(plate.min.x, 0) << s.name;
    EXPECT_GE(plate.min.y, 0) << s.name;
  }
}

}  // namespace
}  // namespace ballast
