#pragma once

#include "platform/sdl_gl/render/frame_view.h"

namespace ballast::render {

// The band of screen heights (clip units, bottom to top) the sea's surface can cover: from the screen's edge to
// its horizon.
struct SeaSpan {
  bool visible = false;
  float lowest = 0, highest = 0;
};

// Where on screen a level surface at height planeY may show: below its horizon seen from above, over it from below.
SeaSpan seaSpan(const FrameView& view, float planeY);

// A grid of square screen cells, their corners on pixel corners, laid over the rows of the screen the sea covers.
// The sea's shader sends each corner down its ray onto the surface, so the light worked out at the corners is as
// fine at the horizon as under the bow. The cells' edges fall on the software GL's 4×4 pixel blocks, so
// hardly a block is shaded twice.
class SeaGrid {
 public:
  SeaGrid() = default;
  SeaGrid(const SeaGrid&) = delete;
  SeaGrid& operator=(const SeaGrid&) = delete;
  ~SeaGrid();
  // Lays the grid over a screen of that size, anew only when the size changed.
  void fit(int width, int height);
  // The rows of cells (from the bottom) a span covers on a screen that many pixels high: first and how many.
  struct Rows {
    int first = 0, count = 0;
  };
  static Rows rows(const SeaSpan& span, int height);
  // Draws those rows of cells; attribute 0 holds each corner's place in pixels.
  void draw(Rows rows) const;
  // A cell's side on screen, pixels: a multiple of the 4×4 blocks.
  static constexpr int kCellPixels = 32;

 private:
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  int width_ = 0, height_ = 0, columns_ = 0;
};

}  // namespace ballast::render
