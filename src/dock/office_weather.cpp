/*
 * Turns the sun to a random angle, then draws a sky from one of two tables, chosen by
 * Menu::blackSeaMap. The results go to the sun's light, the scene's skybox and the static flag
 * premSnow. Without a sun or its light, sky and snow are still drawn.
 */
#include <array>

#include "dock/office.h"
#include "platform/light.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
constexpr Color32 kBlackSeaSun{246, 250, 192, 200};
constexpr Color32 kBarentsSun{174, 197, 229, 250};

// One northern weather draw: sky, sun intensity, and the chance of snow in ten (-1: none).
struct NorthWeather {
  Sky sky;
  float intensity;
  // Compared with a draw from 0 to 9, bound included: 6 lets the draws 0 to 6 snow, seven in ten.
  int snowBelowOrAt;
};
constexpr std::array<NorthWeather, 8> kNorthWeather{{
    {Sky::sky2, 1, 6},
    {Sky::skyNord, 1, -1},
    {Sky::lightNight, 1, -1},
    {Sky::nightMat, 0.6f, 5},
    {Sky::skyN1, 0.5f, -1},
    {Sky::sky4, 1, -1},
    {Sky::skyN2, 0.5f, -1},
    {Sky::skyN3, 0.5f, -1},
}};
// Black Sea skies by a draw from 0 to 6.
constexpr std::array<Sky, 7> kBlackSeaSky{Sky::sky5, Sky::sky1, Sky::sky3, Sky::sky4, Sky::sky4, Sky::skyNord, Sky::sky5};
}  // namespace

void Office::changeWeather() {
  Scene& s = scene();
  RandomSource& rnd = s.random();
  Light* light = nullptr;
  if (GameObject* o = sun.get()) {
    const int x = rnd.range(40, 150);
    const int y = rnd.range(0, 180);
    o->transform().setEulerAngles(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
    light = o->get<Light>();
  }
  if (Menu::blackSeaMap) {
    if (light) {
      light->color = Color::from32(kBlackSeaSun);
      light->intensity = 1;
    }
    // sky4 and sky5 each hold two of the seven slots, so each is twice as likely as sky1.
    s.render().skybox = kBlackSeaSky[static_cast<size_t>(rnd.range(0, 7))];
    premSnow = false;
    return;
  }
  premSnow = false;
  if (light) light->color = Color::from32(kBarentsSun);
  const NorthWeather& w = kNorthWeather[static_cast<size_t>(rnd.range(0, 8))];
  if (light) light->intensity = w.intensity;
  s.render().skybox = w.sky;
  if (w.snowBelowOrAt >= 0) premSnow = rnd.range(0, 10) <= w.snowBelowOrAt;
}

}  // namespace ballast
