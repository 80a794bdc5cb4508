/*
 * Plays the game in a child process up to the moment the menu label shows over the sea, saves a
 * screenshot and measures whether the label can be read. The child hands back an error text, empty
 * on success, which the parent compares. Legibility is judged from the picture's pixels alone, by
 * how many differ clearly in brightness from the label's middle value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../scene/game_scene.h"
#include "dock/office.h"
#include "maps/map.h"
#include "platform/sdl_gl/windowed_backend.h"
#include "platform/texture.h"
#include "platform/ui/ui_system.h"
#include "shell/menu.h"
#include "gl_child.h"

namespace ballast {
namespace {

// Share of the middle of a rectangle (clear of a button's rim) whose pixels stand out from its middle
// brightness: letters that read.
float standingOut(const Texture2D& t, CanvasRect r, float scale) {
  // Cuts a fifth off each side and a quarter off top and bottom: a 200 by 40 label keeps 120 by
  // 20, starting at (40, 10).
  r.min += r.size * Vec2(0.2f, 0.25f);
  r.size *= Vec2(0.6f, 0.5f);
  const int x0 = static_cast<int>(r.min.x * scale), y0 = static_cast<int>(r.min.y * scale);
  const int x1 = static_cast<int>((r.min.x + r.size.x) * scale), y1 = static_cast<int>((r.min.y + r.size.y) * scale);
  std::vector<float> grey;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) grey.push_back(t.grayscale(x, y));
  // A rectangle that covers no pixel counts as unreadable, and the median below needs at least one
  // value.
  if (grey.empty()) return 0;
  std::vector<float> sorted = grey;
  // Finds the median without a full sort; it works on a copy.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  const float middle = sorted[sorted.size() / 2];
  const auto far = std::count_if(grey.begin(), grey.end(), [middle](float g) { return std::abs(g - middle) > 0.25f; });
  return static_cast<float>(far) / static_cast<float>(grey.size());
}

// The first run's grey "New task" at the start off Sevastopol, under a daytime sky.
TEST(MenuLabels, GreyNewTaskStillReadsAtTheSevastopolStart) {
  // The last 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string path = testing::shotPath("new_task_first_run.png");
  const std::string error = testing::inChild([&]() -> std::string {
    auto backend = makeWindowedBackend({1280, 720, false});
    std::string e;
    if (!backend->init(e)) return e;
    testing::GameScene game(1280, 720);
    Scene& scene = game.scene;
    game.run(2.5);
    scene.find("scrObj")->get<Map>()->terrainBlack();
    Menu::blackSeaMap = true;
    Menu::port = 2;
    scene.find("scrObj")->get<Office>()->createSub();
    game.run(2);
    for (int i = 0; i < 3; ++i) {
      backend->pollEvents(scene);
      scene.frame(1.0f / 60);
      backend->present(scene);
    }
    if (!backend->screenshot(scene, path, e)) return e;
    Texture2D shot;
    if (!loadTexture(path, shot, e)) return e;
    Menu* menu = scene.find("scrObj")->get<Menu>();
    GameObject* label = menu ? menu->contText.get() : nullptr;
    if (!label) return "no New task label";
    const float share = standingOut(shot, scene.ui().rectOf(*label), scene.ui().scale());
    // Of 2400 pixels measured, at least 72 must stand out.
    if (share < 0.03f) return "the New task label does not stand out: " + std::to_string(share);
    return "";
  });
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace ballast
