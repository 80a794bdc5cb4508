#include "platform/sdl_gl/render/ui_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// The screen is put back in tiles of this many pixels a side; tiles no widget touches stay untouched.
constexpr int kTile = 64;

bool sameVertices(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(UiVertex)) == 0);
}

bool sameBatches(const std::vector<UiBatch>& a, const std::vector<UiBatch>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(UiBatch)) == 0);
}
}  // namespace

UiCache::~UiCache() {
  if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
  if (texture_) gl::DeleteTextures(1, &texture_);
}

bool UiCache::sameAsBefore(const UiGeometry& ui, int width, int height) {
  const bool same = width == width_ && height == height_ && sameVertices(ui.vertices(), vertices_) &&
                    sameBatches(ui.batches(), batches_);
  if (!same) {
    held_ = false;
    vertices_ = ui.vertices();
    batches_ = ui.batches();
    width_ = width;
    height_ = height;
  }
  return same;
}

void UiCache::forget() {
  held_ = false;
  vertices_.clear();
  batches_.clear();
}

void UiCache::begin() {
  if (!fbo_) gl::GenFramebuffers(1, &fbo_);
  if (!texture_) gl::GenTextures(1, &texture_);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  if (textureWidth_ != width_ || textureHeight_ != height_) {
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textureWidth_ = width_;
    textureHeight_ = height_;
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  gl::ClearColor(0, 0, 0, 0);
  gl::Clear(GL_COLOR_BUFFER_BIT);
  // kept premultiplied, so putting it back over the frame blends exactly as drawing the widgets did
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiCache::end() {
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  markTiles(vertices_);
  held_ = true;
}

void UiCache::markTiles(const std::vector<UiVertex>& vertices) {
  const int cols = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
  std::vector<char> touched(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
  for (size_t q = 0; q + 6 <= vertices.size(); q += 6) {
    Vec2 lo(vertices[q].position), hi(vertices[q].position);
    for (size_t k = q + 1; k < q + 6; ++k) {
      lo = glm::min(lo, vertices[k].position);
      hi = glm::max(hi, vertices[k].position);
    }
    const int c0 = std::max(0, static_cast<int>(std::floor(lo.x / kTile)));
    const int c1 = std::min(cols - 1, static_cast<int>(std::floor(hi.x / kTile)));
    const int r0 = std::max(0, static_cast<int>(std::floor(lo.y / kTile)));
    const int r1 = std::min(rows - 1, static_cast<int>(std::floor(hi.y / kTile)));
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) touched[static_cast<size_t>(r) * cols + c] = 1;
  }
  tiles_.clear();
  const Vec2 size(static_cast<float>(width_), static_cast<float>(height_));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (!touched[static_cast<size_t>(r) * cols + c]) continue;
      const Vec2 lo(static_cast<float>(c * kTile), static_cast<float>(r * kTile));
      const Vec2 hi = glm::min(lo + Vec2(kTile), size);
      const Vec2 corners[6] = {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}};
      UiVertex v;
      for (const Vec2& p : corners) {
        v.position = p;
        v.uv = p / size;
        tiles_.push_back(v);
      }
    }
}

}  // namespace ballast::render
