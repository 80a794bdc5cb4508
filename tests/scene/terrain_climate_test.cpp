#include "scene/terrain_climate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ballast {
namespace {

// Latitudes of the two seas' harbours.
constexpr float kCrimea = 44.6f, kKola = 69;

float brightness(const Color& c) { return (c.r + c.g + c.b) / 3; }
bool green(const Color& c) { return c.g > c.r && c.g > c.b; }
bool sandy(const Color& c) { return c.r > c.g && c.g > c.b && c.r - c.b > 0.15f; }
bool white(const Color& c) { return std::min({c.r, c.g, c.b}) > 0.85f; }
bool grey(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.12f; }

// What a player tells apart at a glance: each kind of ground by its own colour, by height, slope and sea.
TEST(GroundColour, EachKindOfGroundReadsAsItself) {
  struct Case {
    const char* what;
    GroundSample at;
    bool (*looks)(const Color&);
  };
  const Case cases[] = {
      {"a southern beach", {.aboveWater = 1, .latitude = kCrimea, .upness = 0.99f, .shore = 1}, sandy},
      {"southern hills", {.aboveWater = 60, .latitude = kCrimea, .upness = 0.99f}, green},
      {"low southern meadows away from the water", {.aboveWater = 2, .latitude = kCrimea, .upness = 0.99f}, green},
      {"a northern cliff", {.aboveWater = 30, .latitude = kKola, .upness = 0.5f}, grey},
      {"snow on the northern heights", {.aboveWater = 150, .latitude = kKola, .upness = 0.98f}, white},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.looks(groundColour(c.at))) << c.what;
  // the same heights in the south keep no snow
  EXPECT_FALSE(white(groundColour({.aboveWater = 150, .latitude = kCrimea, .upness = 0.98f})));
}

TEST(GroundColour, HollowsAreDarkerThanRidgesAndTheSeaBedDarkensWithDepth) {
  for (float latitude : {kCrimea, kKola}) {
    SCOPED_TRACE(latitude);
    const GroundSample ridge{.aboveWater = 40, .latitude = latitude, .upness = 0.95f, .hollow = -1};
    GroundSample hollow = ridge;
    hollow.hollow = 1;
    EXPECT_LT(brightness(groundColour(hollow)), brightness(groundColour(ridge)) - 0.05f);
  }
  EXPECT_LT(brightness(groundColour({.aboveWater = -50})), brightness(groundColour({.aboveWater = -2})) - 0.2f);
}

}  // namespace
}  // namespace ballast
