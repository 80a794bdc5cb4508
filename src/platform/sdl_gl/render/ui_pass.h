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
  // Lays out the scene's interface (the overlay, when given, on a screen that many pixels high).
  void layout(Scene& scene, int height, const FrameOverlay* overlay);
  // Whether what was laid out covers the whole screen with opaque pixels, so nothing drawn beneath can show.
  bool coversScreen(int width, int height) const;
  // Marks the depth in front of everything where what was laid out paints opaque pixels, so the world
  // drawn after it spends nothing there. Leaves the colour as it is.
  void holdOut(int width, int height);
  // Draws what was laid out over the frame.
  void draw(int width, int height, bool withOverlay);

 private:
  // A vertex buffer with its attribute layout.
  struct QuadBuffer {
    unsigned vao = 0, vbo = 0;
    size_t capacity = 0;  // vertices
  };
  // Uploads the atlas rows changed since the last frame; true when there were any.
  bool uploadGlyphs();
  void makeBuffer(QuadBuffer& b);
  void upload(QuadBuffer& b, const std::vector<UiVertex>& vertices);
  // Draws the runs [first, last) of the vertices in the buffer.
  void drawRuns(const QuadBuffer& b, const UiBatch* first, const UiBatch* last);
  // Puts the cache's picture back over the frame: opaque tiles copied, the rest blended.
  void putBack(int width, int height);
  ShaderProgram program_, holdOutProgram_, putBackProgram_;
  int uScreen_ = -1, uTexture_ = -1, uHoldOutScreen_ = -1, uPutBackScreen_ = -1, uPutBackHeld_ = -1;
  std::vector<UiVertex> holdOutCorners_;
  unsigned glyphs_ = 0;
  // the quads drawn this frame, and the tiles that put the cache back, kept apart so that the tiles
  // go up only when they change and a frame's upload never waits on drawing still under way
  QuadBuffer quads_, tiles_, holdOuts_;
  uint64_t tilesUploaded_ = 0;
  GlyphAtlas atlas_;
  SpriteCache sprites_;
  UiGeometry geometry_;
  UiGeometry overlay_;
  UiCache cache_;
};

}  // namespace ballast::render
