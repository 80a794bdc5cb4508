/*
 * Copies the bound framebuffer into memory, turns it upright, makes it opaque and saves it as a
 * PNG.
 */
#include "platform/sdl_gl/render/screenshot.h"

#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

bool writeFramebufferPng(int width, int height, const std::string& path, std::string& error) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
  // Rows must be packed at exactly width * 4 bytes; an alignment of 8 would pad odd widths past
  // the buffer's size.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads bottom row first; a PNG starts at the top
  std::vector<unsigned char> flipped(pixels.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + static_cast<size_t>(y) * row, pixels.data() + static_cast<size_t>(height - 1 - y) * row, row);
  // The renderer can leave the sea's cover in the frame's alpha, which would show as transparency
  // in the picture.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace ballast::render
