#pragma once

#include "platform/color.h"

namespace ballast {

// How the chart of a sea was fitted to the globe, so a terrain point can tell its latitude.
struct ChartProjection {
  bool polar = false;  // polar stereographic kilometres about the North Pole; else longitude and latitude in degrees
  double matrix[2][2] = {{1, 0}, {0, 1}};  // map units per degree (or per kilometre)
  double offset[2] = {0, 0};               // map position of the origin of those coordinates
};

// The latitude in degrees of a point (x east, z north, world units) of a terrain's own frame.
float latitudeAt(const ChartProjection& chart, float x, float z);

// The colour of the ground at a height above the sea surface (negative: the sea bed), a latitude, the
// upward part of the surface normal (1 flat, 0 a wall) and a per-sample jitter in -1..1.
Color groundColour(float aboveWater, float latitude, float upness, float jitter);

}  // namespace ballast
