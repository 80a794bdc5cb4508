/*
 * Holds the spoken depth orders and the reports on the battery and the firing depth, ready
 * translated as compile-time constants. Each entry lists English, Russian, Portuguese, Italian and
 * French in that order. Position alone tells the languages apart, so two swapped strings compile
 * without complaint and show the wrong language. As inline constants they can be included by
 * several source files without clashing at link time.
 */
#pragma once

#include "game/text5.h"

namespace ballast {

// The depth orders, as the officer of the watch repeats them.
inline constexpr Text5 kOrderSurface{"Blow out the ballast!", "Продуть балласт!", "Explodir o lastro!",
                                     "Spegni la zavorra!", "Soufflez le ballast!"};
// This order names no depth in metres, unlike the numbered ones below.
inline constexpr Text5 kOrderPeriscope{"Take periscope depth!", "Занять перископную глубину!",
                                       "Tome a profundidade do periscópio!", "Prendi la profondità del periscopio!",
                                       "Prenez la profondeur du périscope!"};
// The figure is part of the text, not filled in at run time. Changing a depth means editing all
// five strings, and the wording has no link to the depth the boat really takes.
inline constexpr Text5 kOrder15{"Depth 15 meters.", "Глубина 15 метров.", "Profundidade 15 metros.",
                                "Profondità 15 metri.", "Profondeur 15 mètres."};
inline constexpr Text5 kOrder20{"Depth 20 meters.", "Глубина 20 метров.", "Profundidade 20 metros.",
                                "Profondità 20 metri.", "Profondeur 20 mètres."};
inline constexpr Text5 kOrder25{"Depth 25 meters.", "Глубина 25 метров.", "Profundidade 25 metros.",
                                "Profondità 25 metri.", "Profondeur 25 mètres."};
inline constexpr Text5 kOrder30{"Depth 30 meters.", "Глубина 30 метров.", "Profundidade 30 metros.",
                                "Profondità 30 metri.", "Profondeur 30 mètres."};
inline constexpr Text5 kOrder35{"Depth 35 meters.", "Глубина 35 метров.", "Profundidade 35 metros.",
                                "Profondità 35 metri.", "Profondeur 35 mètres."};
// The deepest order in this set; the numbered orders run from 15 to 40 metres in steps of 5.
inline constexpr Text5 kOrder40{"Depth 40 meters.", "Глубина 40 метров.", "Profundidade 40 metros.",
                                "Profondità 40 metri.", "Profondeur 40 mètres."};

// The battery ran out.
inline constexpr Text5 kBatteryDead{"Captain, the battery is dead.", "Капитан, аккумулятор разряжен.",
                                    "Capitão, a bateria acabou.", "Capitano, la batteria è scarica.",
                                    "Capitaine, la batterie est morte."};
// A torpedo order above or below the firing window.
inline constexpr Text5 kDiveForShot{"Dive in for a torpedo shot.", "Погрузитесь для выстрела торпедой.",
                                    "Mergulhe para um tiro de torpedo.", "Tuffati per un colpo di siluro.",
                                    "Plongez pour un tir de torpille."};
// The counterpart of kDiveForShot: that one is for a boat too shallow to fire, this one for a boat
// below the window.
inline constexpr Text5 kTooDeepForShot{"Too deep for a shot.", "Слишком глубоко для выстрела.",
                                       "Muito profundo para um tiro.", "Troppo profondo per uno scatto.",
                                       "Trop profond pour un tir."};

}  // namespace ballast
