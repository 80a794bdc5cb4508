#include "platform/heightmap.h"

#include <algorithm>

#include <stb_image.h>

namespace ballast {

bool loadHeightGrid(const std::string& path, float lowest, float highest, float cellSize, HeightGrid& out,
                    std::string& error) {
  int w = 0, h = 0, channels = 0;
  // Grid row 0 is the picture's bottom (south) row; set for this thread only, as seas load side by side.
  stbi_set_flip_vertically_on_load_thread(1);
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
  const float scale = (highest - lowest) / 65535.0f;
  stbi_us lo = 65535, hi = 0;
  for (size_t i = 0; i < out.heights.size(); ++i) {
    lo = std::min(lo, data[i]);
    hi = std::max(hi, data[i]);
    out.heights[i] = lowest + static_cast<float>(data[i]) * scale;
  }
  stbi_image_free(data);
  out.minHeight = lowest + static_cast<float>(lo) * scale;
  out.maxHeight = lowest + static_cast<float>(hi) * scale;
  return true;
}

}  // namespace ballast
