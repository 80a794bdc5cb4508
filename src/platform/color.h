#pragma once

#include <cstdint>

namespace ballast {

// A colour with 8-bit channels, as the rules give colours (255, 255, 255, 255).
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

// A colour with channels from 0 to 1, as lights, fog and widget images use.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  // The same colour with 8-bit channels, rounded.
  Color32 to32() const;
  // A colour from 8-bit channel values.
  static Color from32(Color32 c);
};

}  // namespace ballast
