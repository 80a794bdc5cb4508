#pragma once

#include "platform/color.h"

namespace ballast {

// How the chart of a sea was fitted to the globe, so a terrain point can tell its latitude.
struct ChartProjection {
  bool polar = false;  // polar stereographic kilometres about the North Pole; else longitude and latitude in degrees
  double matrix[2][2] = {{1, 0}, {0, 1}};  // map units per degree (or per kilometre)
  double offset[2] = {0, 0};               // map position of the origin of those coordinates
};

// The latitude in degrees of a point (x, z) of a terrain's own frame (x east, z north, world units).
float latitudeAt(const ChartProjection& chart, float x, float z);

// What the ground's colour is chosen by at one point.
struct GroundSample {
  float aboveWater = 0;  // height above the sea surface; negative: the sea bed
  float latitude = 45;   // degrees
  float upness = 1;      // the upward part of the surface normal: 1 flat, 0 a wall
  float jitter = 0;      // -1..1, a steady value per sample so neighbours differ a little
  float patch = 0.5f;    // 0..1, varying over a few hundred units: where woods, meadows and moss lie
  float hollow = 0;      // -1 a ridge .. 1 a hollow: ridges catch more of the sky than hollows
  float shore = 0;       // 1 at the water's edge .. 0 inland: low ground away from the water is no beach
};

// The colour of the ground: sand and mud under the sea, a beach or a cliff at the shore, woods and meadows or the
// southern steppe, tundra in the far north, bare rock on steep slopes and high ground, snow above the snow line.
Color groundColour(const GroundSample& s);

}  // namespace ballast
