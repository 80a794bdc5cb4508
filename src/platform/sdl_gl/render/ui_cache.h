#pragma once

#include <vector>

#include "platform/sdl_gl/render/ui_geometry.h"

namespace ballast::render {

// Keeps the last interface drawn into a texture, so that a frame whose interface has not changed puts
// back only the screen tiles the interface covers instead of blending every widget again.
class UiCache {
 public:
  UiCache() = default;
  UiCache(const UiCache&) = delete;
  UiCache& operator=(const UiCache&) = delete;
  ~UiCache();

  // Whether this frame's interface is the one of the frame before (same quads, textures and screen);
  // remembers it for the next frame either way.
  bool sameAsBefore(const UiGeometry& ui, int width, int height);
  // Whether the texture holds the remembered interface.
  bool holds() const { return held_; }
  // Something outside the quads changed (a texture's pixels): the next frame draws afresh.
  void forget();
  // Draws the interface into the texture with the given drawing, leaving the screen's framebuffer bound.
  template <class Draw>
  void capture(const Draw& draw) {
    begin();
    draw();
    end();
  }
  // The quads that put the held picture back: one per screen tile the interface touches.
  const std::vector<UiVertex>& tiles() const { return tiles_; }
  unsigned texture() const { return texture_; }

 private:
  void begin();
  void end();
  void markTiles(const std::vector<UiVertex>& vertices);

  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::vector<UiVertex> tiles_;
  int width_ = 0, height_ = 0;
  unsigned fbo_ = 0, texture_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool held_ = false;
};

}  // namespace ballast::render
