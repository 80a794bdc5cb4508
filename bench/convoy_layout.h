#pragma once

#include "platform/scene.h"

namespace ballast::bench {

// One ship of the largest convoy: its template and its place from the formation's centre.
struct ConvoyShip {
  const char* templateName;
  Vec3 offset;
};
// Four cargo ships in two columns 40 apart with a trawler on each side, as the formation lays them.
inline constexpr ConvoyShip kConvoy[] = {{"suh1Pref", {-20, 0, 25}},     {"suh2Pref", {20, 0, 25}},
                                         {"suh2Pref", {-20, 0, -25}},    {"ugolshikPref", {20, 0, -25}},
                                         {"tral2Pref", {-60, 0, 0}},     {"tral1Pref", {60, 0, 0}}};
// The convoy's centre in open water 290 units south of the port the boat starts in.
inline const Vec3 kConvoyCentre(78, 470, -290);
// The destroyer that escorts a convoy.
inline constexpr const char* kEscort = "esminets2Pref";

// Makes the six ships of the convoy around a centre on the water; returns how many were made.
inline int spawnConvoy(Scene& scene, Vec3 centre) {
  int made = 0;
  for (const ConvoyShip& s : kConvoy)
    if (const GameObject* t = scene.findTemplate(s.templateName)) {
      scene.instantiate(*t, centre + s.offset, Quat(1, 0, 0, 0));
      ++made;
    }
  return made;
}

}  // namespace ballast::bench
