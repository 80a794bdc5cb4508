/*
 * Keeps the helm's messages in five languages, in the order English, Russian, Portuguese, Italian,
 * French; ButtonManager::full announces the first.
 */
#pragma once

#include "game/text5.h"

namespace ballast {

// The helm's announcements on the message line.
inline constexpr Text5 kFullAhead{"Full speed ahead!", "Полный вперед!", "Velocidade máxima a frente!", "Avanti tutta!",
                                  "Pleine vitesse!"};
inline constexpr Text5 kBoatLost{"The submarine has been destroyed!", "Лодка уничтожена!", "O submarino foi destruído!",
                                 "Il sottomarino è stato distrutto!", "Le sous-marin a été détruit!"};
// The Portuguese, Italian and French texts speak just of great damage, without naming the hull.
inline constexpr Text5 kBadlyDamaged{"The hull is badly damaged!", "Прочный корпус сильно поврежден!", "Grande dano!",
                                     "Grande danno!", "De grands dégâts!"};

}  // namespace ballast
