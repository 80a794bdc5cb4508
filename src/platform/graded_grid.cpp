#include "platform/graded_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ballast {

namespace {
// The half-width covered by n cells growing by `ratio` each from `finest`.
float reach(float finest, float ratio, int n) {
  return ratio == 1 ? finest * static_cast<float>(n) : finest * (std::pow(ratio, static_cast<float>(n)) - 1) / (ratio - 1);
}

// The lines of the grid along one axis, from -size/2 to size/2 (cells + 1 of them, cells even).
void gradedLines(float size, int cells, float finest, float* out) {
  const int half = std::max(1, cells / 2);
  const float target = size * 0.5f;
  // the growth that makes `half` cells reach the edge, by halving the bracket
  float low = 1, high = 2;
  while (reach(finest, high, half) < target) high *= 2;
  if (reach(finest, 1, half) >= target) high = 1;
  for (int i = 0; i < 60 && high > 1; ++i) {
    const float mid = 0.5f * (low + high);
    (reach(finest, mid, half) < target ? low : high) = mid;
  }
  const float ratio = high;
  out[half] = 0;
  float x = 0, cell = high == 1 ? target / static_cast<float>(half) : finest;
  for (int i = 1; i <= half; ++i) {
    x = i == half ? target : x + cell;
    out[half + i] = x;
    out[half - i] = -x;
    cell *= ratio;
  }
}
}  // namespace

std::shared_ptr<Mesh> gradedGrid(float size, int cells, float finest, Color color) {
  cells = std::max(2, cells / 2 * 2);
  std::vector<float> lines(static_cast<size_t>(cells) + 1);
  gradedLines(size, cells, finest, lines.data());
  auto m = std::make_shared<Mesh>();
  for (float z : lines)
    for (float x : lines) {
      m->positions.emplace_back(x, 0, z);
      m->normals.emplace_back(0, 1, 0);
      m->colors.push_back(color);
    }
  const auto row = static_cast<uint32_t>(cells + 1);
  for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
      const uint32_t i = z * row + x;
      m->indices.insert(m->indices.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
    }
  return m;
}

}  // namespace ballast
