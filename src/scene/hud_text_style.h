#pragma once

#include "platform/color.h"

namespace ballast {

// The dark plate behind a HUD text that lies on the open view, so it reads on every sky and under water.
inline constexpr Color kHudTextPlate{0.02f, 0.05f, 0.07f, 0.62f};
// The rim around each of its letters, for the same reason.
inline constexpr Color kHudTextRim{0, 0, 0, 0.85f};

}  // namespace ballast
