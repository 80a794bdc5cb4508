#pragma once

#include <string>

#include "platform/sdl_gl/render/glyph_atlas.h"
#include "platform/sdl_gl/render/shader_program.h"
#include "platform/sdl_gl/render/sprite_cache.h"
#include "platform/sdl_gl/render/ui_cache.h"
#include "platform/sdl_gl/render/ui_geometry.h"

namespace ballast {
class Scene;
}

namespace ballast::render {

// Draws the canvas over the frame: pictures, plain rectangles and text in sibling order.
class UiPass {
 public:
  UiPass() : sprites_(std::string(BALLAST_ASSET_DIR) + "/ui") {}
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();
  // Builds the program, opens the fonts; false with the reason.
  bool init(bool gles, std::string& error);
  // Lays out and draws the scene's interface on a screen of the given pixel size, with the overlay when given.
  void draw(Scene& scene, int width, int height, const FrameOverlay* overlay);

 private:
  // Uploads the atlas rows changed since the last frame; true when there were any.
  bool uploadGlyphs();
  void drawBatches(const std::vector<UiVertex>& vertices, const std::vector<UiBatch>& batches);
  ShaderProgram program_;
  int uScreen_ = -1, uTexture_ = -1;
  unsigned vao_ = 0, vbo_ = 0, glyphs_ = 0;
  size_t capacity_ = 0;  // vertices
  GlyphAtlas atlas_;
  SpriteCache sprites_;
  UiGeometry geometry_;
  UiGeometry overlay_;
  UiCache cache_;
};

}  // namespace ballast::render
