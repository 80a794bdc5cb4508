#pragma once

#include "game/text5.h"

namespace ballast {

// The global map's warning on the message line.
inline constexpr Text5 kCoastClose{"The coast is close! Go to the tactical map.",
                                   "Близко берег! Перейдите на тактическую карту.",
                                   "A costa está perto! Vá para o mapa tático.",
                                   "La costa è vicina! Vai alla mappa tattica.",
                                   "La côte est proche! Accédez à la carte tactique."};

}  // namespace ballast
