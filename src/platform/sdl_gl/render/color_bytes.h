#pragma once

#include <algorithm>
#include <cstdint>

namespace ballast::render {

// A colour channel of 0..1 as the byte the GPU reads, rounded and clamped.
inline uint8_t unitToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace ballast::render
