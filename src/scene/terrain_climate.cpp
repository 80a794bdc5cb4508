#include "scene/terrain_climate.h"

#include <algorithm>
#include <cmath>

namespace ballast {

namespace {
// World units per map unit of the global map's chart.
constexpr double kWorldUnitsPerMapUnit = 19.230768;
constexpr double kEarthRadiusKm = 6378.137;
constexpr double kRadToDeg = 57.29577951308232;

struct Rgb {
  float r, g, b;
};
constexpr Rgb kMud{0.22f, 0.24f, 0.21f};
constexpr Rgb kSeaSand{0.60f, 0.56f, 0.42f};
constexpr Rgb kBeach{0.80f, 0.74f, 0.55f};
constexpr Rgb kSteppe{0.60f, 0.58f, 0.34f};
constexpr Rgb kForest{0.20f, 0.34f, 0.17f};
constexpr Rgb kTundra{0.48f, 0.47f, 0.36f};
constexpr Rgb kRock{0.44f, 0.42f, 0.39f};
constexpr Rgb kSnow{0.92f, 0.93f, 0.95f};

// Depth below the surface, world units, over which the sand of the shore gives way to mud.
constexpr float kSandDepth = 8, kMudDepth = 40;
// Height of the beach above the water and of the blend into the country behind it.
constexpr float kBeachTop = 2.5f, kBeachBlend = 3;
// Steppe on low ground from the Black Sea's north shore up to the forest belt further north, up to this height.
constexpr float kSteppeSouth = 44.8f, kSteppeNorth = 45.8f, kForestBeltSouth = 50, kForestBeltNorth = 52, kSteppeTop = 60;
// Tundra instead of forest north of this band (the Arctic coast).
constexpr float kTundraSouth = 66.5f, kTundraNorth = 68.5f;
// The snow line falls from kSnowLineAt42 with latitude; bare rock starts kRockBelowSnow under it, or at half
// its height where it lies low.
constexpr float kSnowLineAt42 = 220, kSnowLinePerDegree = 5, kSnowLineLowest = 15, kRockBelowSnow = 60;
// Slopes steeper than this (upward part of the normal) show rock.
constexpr float kCliffUpness = 0.62f, kGentleUpness = 0.8f;
// How much a sample's jitter lightens or darkens it.
constexpr float kJitter = 0.05f;

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb land(float above, float latitude, float upness) {
  const float steppe = smooth(kSteppeSouth, kSteppeNorth, latitude) *
                       (1 - smooth(kForestBeltSouth, kForestBeltNorth, latitude)) *
                       (1 - smooth(kSteppeTop * 0.5f, kSteppeTop, above));
  const Rgb growth = mix(mix(kForest, kSteppe, steppe), kTundra, smooth(kTundraSouth, kTundraNorth, latitude));
  const Rgb ground = mix(kBeach, growth, smooth(kBeachTop, kBeachTop + kBeachBlend, above));
  const float snowLine = std::max(kSnowLineLowest, kSnowLineAt42 - kSnowLinePerDegree * (latitude - 42));
  const float rockLine = snowLine - std::min(kRockBelowSnow, snowLine * 0.5f);
  const float rock = std::max(smooth(rockLine, rockLine + (snowLine - rockLine) * 0.5f, above),
                              1 - smooth(kCliffUpness, kGentleUpness, upness));
  const Rgb bare = mix(ground, kRock, rock * smooth(kBeachTop, kBeachTop + kBeachBlend, above));
  return mix(bare, kSnow, smooth(snowLine - 10, snowLine + 10, above) * smooth(kCliffUpness - 0.2f, kCliffUpness, upness));
}
}  // namespace

float latitudeAt(const ChartProjection& chart, float x, float z) {
  const double mx = x / kWorldUnitsPerMapUnit - chart.offset[0];
  const double my = z / kWorldUnitsPerMapUnit - chart.offset[1];
  const auto& m = chart.matrix;
  const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  const double u = (m[1][1] * mx - m[0][1] * my) / det;
  const double v = (m[0][0] * my - m[1][0] * mx) / det;
  if (!chart.polar) return static_cast<float>(v);
  // Polar stereographic on a sphere: the distance from the pole gives the latitude.
  return static_cast<float>(90 - 2 * std::atan(std::hypot(u, v) / (2 * kEarthRadiusKm)) * kRadToDeg);
}

Color groundColour(float aboveWater, float latitude, float upness, float jitter) {
  const Rgb c = aboveWater < 0 ? mix(kSeaSand, kMud, smooth(kSandDepth, kMudDepth, -aboveWater))
                               : land(aboveWater, latitude, upness);
  const float shade = 1 + kJitter * jitter;
  return Color{std::min(1.0f, c.r * shade), std::min(1.0f, c.g * shade), std::min(1.0f, c.b * shade), 1};
}

}  // namespace ballast
