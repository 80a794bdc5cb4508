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
// The shore: a southern sand beach under pale limestone and clay cliffs; a northern shingle under dark granite.
constexpr Rgb kBeach{0.80f, 0.74f, 0.55f}, kShingle{0.68f, 0.62f, 0.48f};
constexpr Rgb kLimestone{0.72f, 0.66f, 0.54f}, kGranite{0.36f, 0.31f, 0.27f};
// Growth: woods and meadows, the southern steppe, the northern tundra's moss and its pale lichen.
constexpr Rgb kForest{0.17f, 0.31f, 0.15f}, kMeadow{0.40f, 0.50f, 0.22f};
constexpr Rgb kSteppe{0.62f, 0.59f, 0.35f};
constexpr Rgb kTundra{0.42f, 0.42f, 0.27f}, kLichen{0.58f, 0.55f, 0.42f};
constexpr Rgb kRock{0.45f, 0.43f, 0.40f};
constexpr Rgb kSnow{0.92f, 0.93f, 0.95f};

// Depth below the surface, world units, over which the sand of the shore gives way to mud.
constexpr float kSandDepth = 8, kMudDepth = 40;
// Height of the shore (beach or cliff foot) and of its blend into the country behind it.
constexpr float kShoreTop = 2, kShoreBlend = 3;
// A shore steeper than this (upward part of the normal) is a cliff, gentler than that a beach.
constexpr float kShoreCliffUpness = 0.72f, kShoreBeachUpness = 0.86f;
// Where the shore and the rock turn from the south's colours to the north's.
constexpr float kNorthShoreSouth = 55, kNorthShoreNorth = 62;
// Steppe on low ground from the Black Sea's north shore up to the forest belt further north, up to this height.
constexpr float kSteppeSouth = 44.8f, kSteppeNorth = 45.8f, kForestBeltSouth = 50, kForestBeltNorth = 52, kSteppeTop = 60;
// Tundra instead of woods north of this band (the Arctic coast).
constexpr float kTundraSouth = 66.5f, kTundraNorth = 68.5f;
// The snow line falls from kSnowLineAt42 with latitude; bare rock starts kRockBelowSnow under it, or at half
// its height where it lies low. Snow lies on in hollows down to kHollowSnowBelow under the line.
constexpr float kSnowLineAt42 = 220, kSnowLinePerDegree = 5, kSnowLineLowest = 15, kRockBelowSnow = 60;
constexpr float kHollowSnowBelow = 30;
// Slopes steeper than this (upward part of the normal) show rock.
constexpr float kCliffUpness = 0.70f, kGentleUpness = 0.84f;
// How much a sample's jitter lightens or darkens it, and how much a hollow darkens (a ridge lightens) it.
constexpr float kJitter = 0.05f, kHollowShade = 0.22f;

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Woods, meadows, steppe or tundra by latitude, laid out in patches.
Rgb growth(const GroundSample& s) {
  const float steppe = smooth(kSteppeSouth, kSteppeNorth, s.latitude) *
                       (1 - smooth(kForestBeltSouth, kForestBeltNorth, s.latitude)) *
                       (1 - smooth(kSteppeTop * 0.5f, kSteppeTop, s.aboveWater));
  // woods keep to the hollows and the lee of the hills, meadows to the open ground
  const Rgb temperate = mix(kMeadow, kForest, smooth(0.35f, 0.6f, s.patch + 0.3f * s.hollow));
  const Rgb tundra = mix(kTundra, kLichen, smooth(0.6f, 0.85f, s.patch - 0.2f * s.hollow));
  return mix(mix(temperate, kSteppe, steppe), tundra, smooth(kTundraSouth, kTundraNorth, s.latitude));
}

Rgb land(const GroundSample& s) {
  const float north = smooth(kNorthShoreSouth, kNorthShoreNorth, s.latitude);
  const float cliff = 1 - smooth(kShoreCliffUpness, kShoreBeachUpness, s.upness);
  const Rgb shore = mix(mix(kBeach, kShingle, north), mix(kLimestone, kGranite, north), cliff);
  const float atShore = s.shore * (1 - smooth(kShoreTop, kShoreTop + kShoreBlend, s.aboveWater));
  const Rgb ground = mix(growth(s), shore, atShore);
  const float snowLine = std::max(kSnowLineLowest, kSnowLineAt42 - kSnowLinePerDegree * (s.latitude - 42));
  const float rockLine = snowLine - std::min(kRockBelowSnow, snowLine * 0.5f);
  const float steep = 1 - smooth(kCliffUpness, kGentleUpness, s.upness);
  // moss and lichen creep over the gentler of the steep slopes in patches
  const float rock = std::max(smooth(rockLine, rockLine + (snowLine - rockLine) * 0.5f, s.aboveWater),
                              steep * (1 - 0.5f * smooth(0.5f, 0.8f, s.patch) * s.upness));
  const Rgb bare = mix(ground, mix(kRock, kGranite, north), rock * (1 - atShore));
  const float line = snowLine - kHollowSnowBelow * std::max(s.hollow, 0.0f);
  return mix(bare, kSnow, smooth(line - 10, line + 10, s.aboveWater) * smooth(kCliffUpness - 0.2f, kCliffUpness, s.upness));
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

Color groundColour(const GroundSample& s) {
  const Rgb c = s.aboveWater < 0 ? mix(kSeaSand, kMud, smooth(kSandDepth, kMudDepth, -s.aboveWater)) : land(s);
  const float shade = (1 + kJitter * s.jitter) * (1 - kHollowShade * s.hollow);
  return Color{std::min(1.0f, c.r * shade), std::min(1.0f, c.g * shade), std::min(1.0f, c.b * shade), 1};
}

}  // namespace ballast
