/*
 * Holds the fixed text of the periscope view: two magnification labels and a table that pairs an
 * object's name with a ship type and the labels of its readout. The table rows are put together
 * from the shared labels in the identify namespace, so those have to be declared before it. The
 * table and its labels are constexpr, which means ruEn must be usable at compile time.
 */
#pragma once

#include <string_view>

#include "game/text5.h"

namespace ballast {

// The periscope's magnification label.
inline constexpr const char* kKratWide = "x2";
// The stronger magnification shows the narrower field of view, so x4 belongs to the narrow setting
// and x2 to the wide one.
inline constexpr const char* kKratNarrow = "x4";

// A ship the identification ray knows: its copy's name, its type, and the labels its texts are built from.
struct ShipIdentity {
  // A view, not a copy, so it must point at text that outlives the entry, as the table's string
  // literals do. The "(Clone)" ending is part of the name.
  std::string_view name;
  // This field and the five after it share one type, so the compiler accepts them in the wrong
  // order; a table row has to follow the declaration exactly.
  Text5 type;
  Text5 course;
  Text5 distance;
  Text5 distanceUnit;
  Text5 speed;
  Text5 speedUnit;
};

namespace identify {
// The three course labels differ only in the colon and spacing of their English text; the Russian
// is the same in all three.
inline constexpr Text5 kCourse = ruEn("Cource:\n", "Курс: \n");
inline constexpr Text5 kCourseColon = ruEn("Cource: \n", "Курс: \n");
inline constexpr Text5 kCourseBare = ruEn("Cource \n", "Курс: \n");
// The space after the line break indents whatever follows on the second line, which the course and
// speed labels do not do.
inline constexpr Text5 kDistance = ruEn("Distance: \n ", "Дистанция:\n ");
inline constexpr Text5 kDistanceTight = ruEn("Distance:\n ", "Дистанция:\n ");
// Starts with a space so that it can directly follow a number: 12 becomes "12 cab.".
inline constexpr Text5 kCables = ruEn(" cab.", " каб.");
inline constexpr Text5 kSpeed = ruEn("Speed:\n", "Скорость: \n");
inline constexpr Text5 kSpeedColon = ruEn("Speed: \n", "Скорость: \n");
inline constexpr Text5 kSpeedBare = ruEn("Speed \n", "Скорость: \n");
inline constexpr Text5 kKnots = ruEn(" knots", " узл.");
}  // namespace identify

// Every ship the ray can name, with the labels as each was written.
inline constexpr ShipIdentity kShipIdentities[] = {
    {"esminets2Pref(Clone)", ruEn("Destroyer", "Эсминец"), identify::kCourseColon, identify::kDistanceTight,
     identify::kCables, identify::kSpeed, identify::kKnots},
    {"suh1Pref(Clone)", ruEn("Cargo ship", "Сухогруз"), identify::kCourse, identify::kDistance, identify::kCables,
     identify::kSpeed, identify::kKnots},
    {"suh2Pref(Clone)", ruEn("Cargo ship", "Сухогруз"), identify::kCourseBare, identify::kDistance, identify::kCables,
     identify::kSpeedBare, identify::kKnots},
    {"tral1Pref(Clone)", ruEn("Minesweeper", "Сторожевик"), identify::kCourse, identify::kDistance, identify::kCables,
     identify::kSpeed, identify::kKnots},
    {"tral2Pref(Clone)", ruEn("Minesweeper", "Сторожевик"), identify::kCourse, identify::kDistance, identify::kCables,
     identify::kSpeed, identify::kKnots},
    {"lay1Pref(Clone)", ruEn("Hospital", "Госпиталь"), identify::kCourseColon, identify::kDistance, identify::kCables,
     identify::kSpeedColon, identify::kKnots},
    {"lay2Pref(Clone)", ruEn("Liner", "Лайнер"), identify::kCourse, identify::kDistance, identify::kCables,
     identify::kSpeed, identify::kKnots},
    {"ugolshikPref(Clone)", ruEn("Coal carrier", "Углевоз"), identify::kCourse, identify::kDistance,
     identify::kCables, identify::kSpeed, identify::kKnots},
    {"breslauPref(Clone)", ruEn("Cruiser", "Крейсер"), identify::kCourse, identify::kDistance, identify::kCables,
     identify::kSpeed, identify::kKnots},
};

}  // namespace ballast
