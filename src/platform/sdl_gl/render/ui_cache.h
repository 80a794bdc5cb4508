#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl_gl/render/ui_geometry.h"

namespace ballast::render {

// Keeps the interface drawn into a texture. Each frame only the screen tiles whose quads changed are
// drawn again, and only the tiles the interface covers are put back over the frame: a turning needle
// costs its own tiles, not the whole interface.
class UiCache {
 public:
  UiCache() = default;
  UiCache(const UiCache&) = delete;
  UiCache& operator=(const UiCache&) = delete;
  ~UiCache();

  // Brings the held picture up to this frame's interface: `upload` takes the vertices of the changed
  // tiles' quads once, `draw` then draws a run of their batches [first, last) into each changed region.
  // False when every tile changed: nothing is held then, and the interface is better drawn straight
  // onto the frame (a fade over the whole screen redraws it all each frame anyway).
  template <class Upload, class Draw>
  bool refresh(const UiGeometry& ui, int width, int height, const Upload& upload, const Draw& draw) {
    const Change change = plan(ui, width, height);
    if (change == Change::None) return true;
    if (change == Change::All) {
      everything_ = true;  // what the texture holds is now out of date everywhere
      return false;
    }
    begin();
    upload(stream_);
    for (const Region& r : regions_) {
      clearRegion(r);
      draw(streamBatches_.data() + r.firstBatch, streamBatches_.data() + r.lastBatch);
    }
    end();
    return true;
  }
  // Something outside the quads changed (a texture's pixels): the next refresh draws every tile afresh.
  void forget() { everything_ = true; }
  // The quads that put the held picture back, one per tile the interface touches: first those the
  // interface covers with opaque pixels, which need no blending, then the rest.
  const std::vector<UiVertex>& tiles() const { return tiles_; }
  // How many of tiles() lead the list as opaque ones.
  int opaqueTileVertices() const { return opaqueTileVertices_; }
  // Changes whenever tiles() does.
  uint64_t tilesVersion() const { return tilesVersion_; }
  // The GL texture that holds the picture.
  unsigned texture() const { return texture_; }

 private:
  // Screen tiles [col0, col1) × [row0, row1) drawn again together, with their run of streamBatches_.
  struct Region {
    int col0 = 0, row0 = 0, col1 = 0, row1 = 0;
    int firstBatch = 0, lastBatch = 0;
  };
  // How much of the interface changed since the frame before.
  enum class Change { None, Some, All };
  // Finds the changed tiles and, when only some changed, the quads that touch them.
  Change plan(const UiGeometry& ui, int width, int height);
  void hashTiles(const UiGeometry& ui);
  void mergeRegions();
  void gatherQuads(const UiGeometry& ui);
  void markTiles(const UiGeometry& ui);
  void begin();
  void clearRegion(const Region& r);
  void end();

  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
  bool everything_ = true;
  std::vector<uint64_t> hash_, lastHash_;  // per tile, over the quads that touch it in drawing order; 0 none
  std::vector<ScreenBox> cover_;  // per tile, around the quads that touch it
  std::vector<char> dirty_;
  std::vector<ScreenBox> boxes_;  // per quad of the frame's geometry
  std::vector<Region> regions_;
  std::vector<UiVertex> stream_;
  std::vector<UiBatch> streamBatches_;
  std::vector<UiVertex> tiles_;
  int opaqueTileVertices_ = 0;
  uint64_t tilesVersion_ = 1;
  unsigned fbo_ = 0, texture_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace ballast::render
