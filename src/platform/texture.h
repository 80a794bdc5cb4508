#pragma once

#include <string>
#include <vector>

#include "platform/color.h"

namespace ballast {

// A picture kept in memory so the rules can read its pixels.
struct Texture2D {
  int width = 0, height = 0;
  std::vector<Color32> pixels;  // row 0 is the bottom row
  // The pixel at (x, y) from the lower left, clamped to the edges.
  Color32 getPixel(int x, int y) const;
  // The grey level (mean of red, green and blue) of a pixel, 0..1.
  float grayscale(int x, int y) const;
};

// Loads a PNG into a readable texture; false with a message naming the file when it cannot.
bool loadTexture(const std::string& path, Texture2D& out, std::string& error);

}  // namespace ballast
