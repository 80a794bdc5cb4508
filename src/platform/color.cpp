/*
 * Converts colours between float channels and bytes.
 */
#include "platform/color.h"

#include <algorithm>
#include <cmath>

namespace ballast {

namespace {
// Clamping first makes 1.5 give 255 instead of wrapping; 0.5 becomes 127.5 and rounds to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}

Color32 Color::to32() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

Color Color::from32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace ballast
