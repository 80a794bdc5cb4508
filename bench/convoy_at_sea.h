#pragma once

#include "platform/world_math.h"

namespace ballast::bench {

// A ship of a benchmark's scene: the template it is a copy of and where it lies.
struct ConvoyShip {
  const char* templateName;
  Vec3 at;
};

// The largest convoy, at its six places in open water 300 units off the port the boat starts in.
inline const ConvoyShip kLargestConvoy[] = {{"suh1Pref", {58, 470, -265}},     {"suh2Pref", {98, 470, -265}},
                                            {"suh2Pref", {58, 470, -315}},     {"ugolshikPref", {98, 470, -315}},
                                            {"tral2Pref", {18, 470, -290}},    {"tral1Pref", {138, 470, -290}}};

}  // namespace ballast::bench
