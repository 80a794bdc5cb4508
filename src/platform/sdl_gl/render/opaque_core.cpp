/*
 * Searches outward from a picture's middle pixel for a rectangle with no alpha below 255. A summed
 * table of see-through pixels lets each candidate be tested with four lookups, whatever its size,
 * while the candidates shrink towards the middle until one passes.
 */
#include "platform/sdl_gl/render/opaque_core.h"

#include <algorithm>
#include <vector>

namespace ballast::render {

OpaqueCore findOpaqueCore(const Color32* pixels, int width, int height) {
  OpaqueCore core;
  // Set before the early returns, so even an empty core carries the picture's size.
  core.texels = Vec2(static_cast<float>(width), static_cast<float>(height));
  if (width <= 0 || height <= 0) return core;
  auto solid = [&](int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x].a == 255; };
  const int cx = width / 2, cy = height / 2;
  if (!solid(cx, cy)) return core;
  // see-through pixels counted over every rectangle from the lower left, so any rectangle is checked at once
  const size_t stride = static_cast<size_t>(width) + 1;
  std::vector<int> holes(stride * (static_cast<size_t>(height) + 1), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      holes[(y + 1) * stride + x + 1] = (solid(x, y) ? 0 : 1) + holes[y * stride + x + 1] +
                                        holes[(y + 1) * stride + x] - holes[y * stride + x];
  auto clear = [&](int x0, int y0, int x1, int y1) {  // [x0, x1) × [y0, y1)
    // The bounds are half-open and the table has an extra zero row and column, so a rectangle
    // touching pixel 0 needs no special case.
    return holes[y1 * stride + x1] - holes[y0 * stride + x1] - holes[y1 * stride + x0] + holes[y0 * stride + x0] == 0;
  };
  int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
  while (x0 > 0 && solid(x0 - 1, cy)) --x0;
  while (x1 < width && solid(x1, cy)) ++x1;
  while (y0 > 0 && solid(cx, y0 - 1)) --y0;
  while (y1 < height && solid(cx, y1)) ++y1;
  // shrink each side by the same share of its half until nothing see-through is left inside
  const int steps = std::max(x1 - x0, y1 - y0);
  for (int i = 0; i <= steps; ++i) {
    // In a 5×5 picture with only its corners see-through, keep = 1 fails; keep = 5/6 cuts each
    // side from 2 to 1, giving [1, 4) and a core from 0.2 to 0.8. The last pass truncates every
    // side to 0, leaving the opaque middle pixel, which passes.
    const float keep = 1.0f - static_cast<float>(i) / static_cast<float>(steps + 1);
    const int a0 = cx - static_cast<int>(static_cast<float>(cx - x0) * keep);
    const int a1 = cx + 1 + static_cast<int>(static_cast<float>(x1 - cx - 1) * keep);
    const int b0 = cy - static_cast<int>(static_cast<float>(cy - y0) * keep);
    const int b1 = cy + 1 + static_cast<int>(static_cast<float>(y1 - cy - 1) * keep);
    if (clear(a0, b0, a1, b1)) {
      core.lo = Vec2(static_cast<float>(a0), static_cast<float>(b0)) / core.texels;
      core.hi = Vec2(static_cast<float>(a1), static_cast<float>(b1)) / core.texels;
      return core;
    }
  }
  return core;
}

}  // namespace ballast::render
