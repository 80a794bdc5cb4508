/*
 * Finds which screen tiles of the interface changed by comparing per-tile hashes with the frame
 * before, and prepares the redraw of just those tiles in a held texture. Planning hashes the
 * quads, lists the tiles to put back, then merges changed tiles into rectangular regions and
 * copies the quads touching each. Drawing follows in a fixed order: begin, then a clear and a draw
 * for each region, then end. Tile hashes, quad boxes and regions are shared between these steps
 * and rebuilt as planning needs them.
 */
#include "platform/sdl_gl/render/ui_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// The screen is kept and put back in tiles of this many pixels a side.
constexpr int kTile = 64;
constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;

// Needs by from 1 to 63; a shift by 64 is undefined.
uint64_t rotate(uint64_t x, int by) { return (x << by) | (x >> (64 - by)); }

// A fingerprint of a quad: its corners, colours and texture.
uint64_t quadHash(const UiVertex* corners, int texture) {
  static_assert(sizeof(UiVertex) % sizeof(uint64_t) == 0, "vertices are hashed a word at a time");
  uint64_t words[6 * sizeof(UiVertex) / sizeof(uint64_t)];
  std::memcpy(words, corners, sizeof words);
  uint64_t h = kMix ^ static_cast<uint64_t>(static_cast<int64_t>(texture));
  for (const uint64_t w : words) h = rotate(h ^ w, 31) * kMix;
  h ^= h >> 29;
  return h * 0xBF58476D1CE4E5B9ull;
}
}  // namespace

UiCache::~UiCache() {
  if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
  if (texture_) gl::DeleteTextures(1, &texture_);
}

UiCache::Change UiCache::plan(const UiGeometry& ui, int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    cols_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    everything_ = true;
  }
  hashTiles(ui);
  const size_t n = hash_.size();
  dirty_.assign(n, 0);
  bool changed = everything_;
  size_t touched = 0, differing = 0, redrawn = 0;
  for (size_t t = 0; t < n; ++t) {
    const bool differs = hash_[t] != lastHash_[t];
    changed = changed || differs;
    // A tile that lost its last quad is not redrawn: its old pixels stay in the texture, but
    // markTiles lists no quad for it. When quads return, its last hash is 0, so it differs and is
    // cleared first.
    dirty_[t] = hash_[t] != 0 && (everything_ || differs);
    touched += hash_[t] != 0;
    differing += hash_[t] != 0 && differs;
    redrawn += dirty_[t] != 0;
  }
  if (changed) markTiles(ui);
  // all of it changed since the frame before: drawing it straight is cheaper, and the picture is made
  // whole again once the interface stands still
  if (touched > 0 && differing == touched) return Change::All;
  everything_ = false;
  if (redrawn == 0) return Change::None;
  // mergeRegions uses up dirty_ and fills regions_, which gatherQuads then needs.
  mergeRegions();
  gatherQuads(ui);
  return Change::Some;
}

void UiCache::hashTiles(const UiGeometry& ui) {
  const size_t n = static_cast<size_t>(cols_) * static_cast<size_t>(rows_);
  lastHash_.swap(hash_);
  if (lastHash_.size() != n) lastHash_.assign(n, 0);
  hash_.assign(n, 0);
  // An inside-out box, so the first quad's min and max replace it outright.
  cover_.assign(n, ScreenBox{Vec2(1e9f), Vec2(-1e9f)});
  boxes_.clear();
  const std::vector<UiVertex>& v = ui.vertices();
  for (const UiBatch& b : ui.batches())
    for (int i = b.firstVertex; i < b.firstVertex + b.vertexCount; i += 6) {
      const UiVertex* corners = &v[static_cast<size_t>(i)];
      const ScreenBox box = quadBox(corners);
      // gatherQuads looks this up as firstVertex-based i / 6, so batches must cover the vertices
      // in order without gaps, six to a quad.
      boxes_.push_back(box);
      const uint64_t h = quadHash(corners, b.texture);
      // Both ends are inclusive and clamped to the screen: x from 60 to 130 touches columns 0 to
      // 2.
      const int c0 = std::max(0, static_cast<int>(std::floor(box.lo.x / kTile)));
      const int c1 = std::min(cols_ - 1, static_cast<int>(std::floor(box.hi.x / kTile)));
      const int r0 = std::max(0, static_cast<int>(std::floor(box.lo.y / kTile)));
      const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor(box.hi.y / kTile)));
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
          const size_t tile = static_cast<size_t>(r) * cols_ + c;
          uint64_t& t = hash_[tile];
          // Rotating before mixing makes the order count, so two overlapping quads that swap
          // places change the hash.
          t = (rotate(t ? t : kMix, 27) ^ h) * kMix;
          t += t == 0;  // 0 is kept for tiles nothing touches
          cover_[tile].lo = glm::min(cover_[tile].lo, box.lo);
          cover_[tile].hi = glm::max(cover_[tile].hi, box.hi);
        }
    }
}

void UiCache::mergeRegions() {
  // runs of changed tiles along a row, grown downwards while the rows below change across the same run
  regions_.clear();
  auto dirty = [&](int r, int c) -> char& { return dirty_[static_cast<size_t>(r) * cols_ + c]; };
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) {
      if (!dirty(r, c)) continue;
      int c1 = c;
      while (c1 < cols_ && dirty(r, c1)) ++c1;
      int r1 = r + 1;
      while (r1 < rows_ && std::all_of(&dirty(r1, c), &dirty(r1, c) + (c1 - c), [](char d) { return d != 0; })) ++r1;
      // Clearing the taken tiles keeps the scan from finding them again. Columns 2 to 4 changed in
      // rows 1 and 2 become one region, columns [2, 5) and rows [1, 3).
      for (int rr = r; rr < r1; ++rr) std::fill(&dirty(rr, c), &dirty(rr, c) + (c1 - c), 0);
      regions_.push_back({c, r, c1, r1, 0, 0});
    }
}

void UiCache::gatherQuads(const UiGeometry& ui) {
  stream_.clear();
  streamBatches_.clear();
  const std::vector<UiVertex>& v = ui.vertices();
  for (Region& region : regions_) {
    const Vec2 lo(static_cast<float>(region.col0 * kTile), static_cast<float>(region.row0 * kTile));
    const Vec2 hi(static_cast<float>(region.col1 * kTile), static_cast<float>(region.row1 * kTile));
    region.firstBatch = static_cast<int>(streamBatches_.size());
    for (const UiBatch& b : ui.batches())
      for (int i = b.firstVertex; i < b.firstVertex + b.vertexCount; i += 6) {
        const ScreenBox& box = boxes_[static_cast<size_t>(i / 6)];
        if (box.hi.x <= lo.x || box.lo.x >= hi.x || box.hi.y <= lo.y || box.lo.y >= hi.y) continue;
        // A region starts its own batch even when the texture matches the previous region's last
        // one, so no batch spans two regions. A quad reaching into several regions is copied for
        // each.
        if (static_cast<int>(streamBatches_.size()) == region.firstBatch || streamBatches_.back().texture != b.texture)
          streamBatches_.push_back({b.texture, static_cast<int>(stream_.size()), 0});
        stream_.insert(stream_.end(), &v[static_cast<size_t>(i)], &v[static_cast<size_t>(i)] + 6);
        streamBatches_.back().vertexCount += 6;
      }
    region.lastBatch = static_cast<int>(streamBatches_.size());
  }
}

void UiCache::markTiles(const UiGeometry& ui) {
  ++tilesVersion_;
  tiles_.clear();
  const Vec2 size(static_cast<float>(width_), static_cast<float>(height_));
  for (const bool opaquePass : {true, false}) {
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) {
        const size_t t = static_cast<size_t>(r) * cols_ + c;
        if (!hash_[t]) continue;
        // only the part of the tile the interface reaches into: a thin bar costs its own rows
        const Vec2 lo(static_cast<float>(c * kTile), static_cast<float>(r * kTile));
        const ScreenBox tile{glm::max(lo, glm::floor(cover_[t].lo)),
                             glm::min(glm::min(lo + Vec2(kTile), size), glm::ceil(cover_[t].hi))};
        // A quad that ends exactly on a tile's edge touches the tile in hashTiles but covers none
        // of it; such tiles drop out here.
        if (tile.lo.x >= tile.hi.x || tile.lo.y >= tile.hi.y) continue;
        const std::vector<ScreenBox>& covers = ui.opaqueBoxes();
        // One opaque box must hold the whole clipped tile; two that cover it only together do not
        // count.
        const bool opaque = std::any_of(covers.begin(), covers.end(), [&](const ScreenBox& b) { return b.holds(tile); });
        if (opaque != opaquePass) continue;
        UiVertex v;
        for (const Vec2& p : quadCorners(tile.lo, tile.hi)) {
          v.position = p;
          tiles_.push_back(v);
        }
      }
    // Counts vertices, not tiles: three opaque tiles give 18.
    if (opaquePass) opaqueTileVertices_ = static_cast<int>(tiles_.size());
  }
}

void UiCache::begin() {
  if (!fbo_) gl::GenFramebuffers(1, &fbo_);
  if (!texture_) gl::GenTextures(1, &texture_);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  // Compared with the texture's own size, because frames drawn straight skip begin and width_ may
  // have moved on. New storage has undefined contents; plan has set everything_ for the resize, so
  // every touched tile is redrawn.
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
  gl::Enable(GL_SCISSOR_TEST);
  // Over a cleared texel, white at alpha 0.5 is stored as colour 0.5 and alpha 0.5.
  gl::ClearColor(0, 0, 0, 0);
  // kept premultiplied, so putting it back over the frame blends exactly as drawing the widgets did
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The scissor stays set after the clear and cuts the following draw to this region; without it,
// quads reaching outside would blend a second time over tiles that were kept.
void UiCache::clearRegion(const Region& r) {
  gl::Scissor(r.col0 * kTile, r.row0 * kTile, (r.col1 - r.col0) * kTile, (r.row1 - r.row0) * kTile);
  gl::Clear(GL_COLOR_BUFFER_BIT);
}

// The blend function, clear colour and texture binding set by begin stay in force after this.
void UiCache::end() {
  gl::Disable(GL_SCISSOR_TEST);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace ballast::render
