#include "platform/sdl_gl/render/sea_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// The heights y in [-1, 1] on the column at x where the ray through (x, y) heads for the surface (a + b·y < 0),
// as the interval [lo, hi]; empty when lo > hi.
void headingDown(float a, float b, float& lo, float& hi) {
  lo = -1;
  hi = 1;
  if (b == 0) {
    if (a >= 0) lo = 1, hi = -1;
    return;
  }
  const float y = -a / b;
  if (b > 0) hi = std::min(hi, y);
  else lo = std::max(lo, y);
}
}  // namespace

SeaSpan seaSpan(const FrameView& view, float planeY) {
  // rays from an eye above the surface meet it heading down, from below heading up
  const float toward = view.eye.y >= planeY ? 1.0f : -1.0f;
  if (view.projection[3][3] == 1.0f) {  // orthographic: every ray runs along the view
    if (view.forward.y * toward >= 0) return {};
    return {true, -1, 1};
  }
  // the ray through (x, y) runs along forward + x·tx·right + y·ty·up; its height changes linearly across the screen
  const float tx = 1 / view.projection[0][0], ty = 1 / view.projection[1][1];
  float lo = 1, hi = -1;
  for (const float x : {-1.0f, 1.0f}) {
    float l, h;
    headingDown(toward * (view.forward.y + x * tx * view.right.y), toward * ty * view.up.y, l, h);
    if (l > h) continue;
    lo = std::min(lo, l);
    hi = std::max(hi, h);
  }
  if (lo > hi) return {};
  return {true, lo, hi};
}

SeaGrid::Rows SeaGrid::rows(const SeaSpan& span, int height) {
  const int rowCount = (height + kCellPixels - 1) / kCellPixels;
  if (!span.visible || rowCount <= 0) return {};
  const float cellsHigh = static_cast<float>(height) / kCellPixels;
  const int first = std::clamp(static_cast<int>(std::floor((span.lowest + 1) * 0.5f * cellsHigh)), 0, rowCount);
  const int last = std::clamp(static_cast<int>(std::ceil((span.highest + 1) * 0.5f * cellsHigh)), first, rowCount);
  return {first, last - first};
}

SeaGrid::~SeaGrid() {
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
  if (vbo_) gl::DeleteBuffers(1, &vbo_);
  if (ibo_) gl::DeleteBuffers(1, &ibo_);
}

void SeaGrid::fit(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  columns_ = (width + kCellPixels - 1) / kCellPixels;
  const int rowCount = (height + kCellPixels - 1) / kCellPixels;
  std::vector<float> corners;
  corners.reserve(static_cast<size_t>((columns_ + 1) * (rowCount + 1) * 2));
  for (int r = 0; r <= rowCount; ++r)
    for (int c = 0; c <= columns_; ++c)
      corners.insert(corners.end(), {static_cast<float>(c * kCellPixels), static_cast<float>(r * kCellPixels)});
  if (!vao_) {
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::GenBuffers(1, &ibo_);
  }
  gl::uploadIndexed(vao_, vbo_, ibo_, corners,
                    gl::gridIndices(static_cast<uint32_t>(columns_), static_cast<uint32_t>(rowCount)));
  gl::vertexAttribute(0, 2, GL_FLOAT, false, 2 * sizeof(float), 0);
  gl::BindVertexArray(0);
}

void SeaGrid::draw(Rows rows) const {
  if (rows.count <= 0) return;
  const auto perRow = static_cast<size_t>(columns_) * 6;
  gl::BindVertexArray(vao_);
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(perRow * static_cast<size_t>(rows.count)), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(perRow * static_cast<size_t>(rows.first) * sizeof(uint32_t)));
  gl::BindVertexArray(0);
}

}  // namespace ballast::render
