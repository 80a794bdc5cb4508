/*
 * Reads a picture through stb_image and rescales its samples linearly into a HeightGrid, noting
 * the lowest and highest heights found. The grid is written only after the picture passes its
 * checks, so a failure leaves it untouched.
 */
#include "platform/heightmap.h"

#include <algorithm>

#include <stb_image.h>

namespace ballast {

bool loadHeightGrid(const std::string& path, float lowest, float highest, float cellSize, HeightGrid& out,
                    std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 1 asks for a single channel, so the data is w * h samples whatever the file holds.
  stbi_us* data = stbi_load_16(path.c_str(), &w, &h, &channels, 1);
  if (!data) {
    error = "cannot read heightmap " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return false;
  }
  if (w < 2 || h < 2) {
    stbi_image_free(data);
    error = "heightmap " + path + " is smaller than 2 x 2 samples";
    return false;
  }
  out.rows = h;
  out.cols = w;
  out.cellSize = cellSize;
  out.heights.resize(static_cast<size_t>(w) * h);
  // With heights from -10 to 90, sample 13107 becomes 10.
  const float scale = (highest - lowest) / 65535.0f;
  stbi_us lo = 65535, hi = 0;
  // Grid row 0 is the picture's bottom (south) row; rows are turned here, leaving stb's settings alone.
  for (int y = 0; y < h; ++y) {
    const stbi_us* row = data + static_cast<size_t>(h - 1 - y) * w;
    for (int x = 0; x < w; ++x) {
      lo = std::min(lo, row[x]);
      hi = std::max(hi, row[x]);
      out.heights[static_cast<size_t>(y) * w + x] = lowest + static_cast<float>(row[x]) * scale;
    }
  }
  stbi_image_free(data);
  // The bounds come from the samples present, so they can be narrower than lowest to highest.
  out.minHeight = lowest + static_cast<float>(lo) * scale;
  out.maxHeight = lowest + static_cast<float>(hi) * scale;
  return true;
}

}  // namespace ballast
