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
  stbi_set_flip_vertically_on_load(1);  // our row 0 is the bottom row
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    error = "cannot read picture " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return false;
  }
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = Color32{data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]};
  stbi_image_free(data);
  return true;
}

}  // namespace ballast
