/*
 * Draws the weather hundreds of times in each sea and compares the sets of outcomes with what that
 * sea allows. Single draws are random, so the tests look only at which skies, snowy skies and sun
 * intensities turned up at all.
 */
#include <gtest/gtest.h>

#include <set>

#include "dock/office.h"
#include "platform/light.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {
namespace {

// Many draws of the weather in one sea: which skies came, which of them snowed, the sun's intensities.
struct Draws {
  std::set<Sky> skies, snowySkies;
  std::set<float> intensities;
};

Draws drawWeather(bool blackSea, int times) {
  Scene scene;
  Office& office = scene.create("scrObj").add<Office>();
  GameObject& sun = scene.create("Sun");
  Light& light = sun.add<Light>();
  office.sun = &sun;
  // The sea is chosen through a static that changeWeather is expected to read, so it is set before
  // the first draw.
  Menu::blackSeaMap = blackSea;
  Draws d;
  for (int i = 0; i < times; ++i) {
    office.changeWeather();
    d.skies.insert(scene.render().skybox);
    if (Office::premSnow) d.snowySkies.insert(scene.render().skybox);
    d.intensities.insert(light.intensity);
  }
  // Both statics outlive the local scene and are put back for later tests.
  Menu::blackSeaMap = false;
  Office::premSnow = false;
  return d;
}

TEST(Weather, BlackSeaDaysNeverSnowAndUseFourSkiesAndTheNorthernDay) {
  const Draws d = drawWeather(true, 400);
  EXPECT_EQ(d.skies, (std::set<Sky>{Sky::sky1, Sky::sky3, Sky::sky4, Sky::sky5, Sky::skyNord}));
  EXPECT_TRUE(d.snowySkies.empty());
  EXPECT_EQ(d.intensities, (std::set<float>{1}));
}

TEST(Weather, BarentsSnowFallsOnlyUnderOvercastAndTheDarkNight) {
  const Draws d = drawWeather(false, 800);
  EXPECT_EQ(d.skies.size(), 8u);
  EXPECT_EQ(d.snowySkies, (std::set<Sky>{Sky::sky2, Sky::nightMat}));
  EXPECT_EQ(d.intensities, (std::set<float>{0.5f, 0.6f, 1}));
}

}  // namespace
}  // namespace ballast
