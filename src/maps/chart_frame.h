#pragma once

#include <cmath>

#include "platform/world_math.h"

namespace ballast {

// The chart's centre in map units from its lower-left corner; chart widgets are placed from that corner.
inline const Vec3 kChartCentre(2600, 1868.5f, 0);
// The chart's size in map units.
inline const Vec3 kChartSize(5200, 3737, 0);
// Map units per chart texture pixel.
inline constexpr double kMapUnitsPerPixel = 2.53906;
// World units per map unit; the map's x is the world's x and its y the world's z.
inline constexpr float kWorldPerMapUnit = 19.230768f;
// A chart pixel this grey or darker is land.
inline constexpr float kCoastGrey = 0.85f;
// The Barents terrain lies this much higher than the Black Sea's.
inline constexpr float kBarentsTerrainHeight = 415;

// The chart pixel column or row of a local chart coordinate (x sum in single, y sum in double precision).
inline int chartPixelX(float localX) { return static_cast<int>(static_cast<double>(localX + kChartCentre.x) / kMapUnitsPerPixel); }
inline int chartPixelY(float localY) {
  return static_cast<int>((static_cast<double>(localY) + static_cast<double>(kChartCentre.y)) / kMapUnitsPerPixel);
}

// The boat's map position from its world position and the terrain's offset (never positive).
inline Vec3 mapPositionOf(Vec3 terrain, Vec3 boat) {
  return Vec3((std::fabs(terrain.x) + boat.x) / kWorldPerMapUnit, (std::fabs(terrain.z) + boat.z) / kWorldPerMapUnit, 0);
}

}  // namespace ballast
