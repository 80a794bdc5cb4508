/*
 * Holds the two refusals a player can get when the depth rules out a torpedo launch, with the
 * languages told apart only by position: English, Russian, Portuguese, Italian, French.
 */
#pragma once

#include "game/text5.h"

namespace ballast {

// Why a torpedo cannot leave at the boat's present depth.
inline constexpr Text5 kDiveForShot{"Dive in for a torpedo shot.", "Погрузитесь для выстрела торпедой.",
                                    "Mergulhe para um tiro de torpedo.", "Tuffati per un colpo di siluro.",
                                    "Plongez pour un tir de torpille."};
// The opposite case to kDiveForShot: here the boat has to come up before it can fire.
inline constexpr Text5 kTooDeepForShot{"Too deep for a shot.", "Слишком глубоко для выстрела.",
                                       "Muito profundo para um tiro.", "Troppo profondo per uno scatto.",
                                       "Trop profond pour un tir."};

}  // namespace ballast
