#pragma once

#include "platform/color.h"

namespace ballast {

// Colours of the message line: white for orders, green for successes, red for dangers.
inline constexpr Color32 kOrderWhite{255, 255, 255, 255};
inline constexpr Color32 kSuccessGreen{0, 255, 0, 255};
inline constexpr Color32 kDangerRed{255, 0, 0, 255};

}  // namespace ballast
