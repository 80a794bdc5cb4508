#include "platform/texture.h"

#include <algorithm>

#include <stb_image.h>

namespace ballast {

Color32 Texture2D::getPixel(int x, int y) const {
  if (width <= 0 || height <= 0) return {0, 0, 0, 0};
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  return pixels[static_cast<size_t>(y) * width + x];
}

float Texture2D::grayscale(int x, int y) const {
  const Color32 c = getPixel(x, y);
  return (c.r + c.g + c.b) / (3.0f * 255.0f);
}

bool loadTexture(const std::string& path, Texture2D& out, std::string& error) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    error = "cannot read picture " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return false;
  }
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * h);
  // Our row 0 is the bottom row; the file's is the top. Rows are turned here rather than through stb's
  // process-wide flip setting, which other readers of pictures would inherit.
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = row + static_cast<size_t>(x) * 4;
      out.pixels[static_cast<size_t>(y) * w + x] = Color32{p[0], p[1], p[2], p[3]};
    }
  }
  stbi_image_free(data);
  return true;
}

}  // namespace ballast
