#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/world_math.h"
#include "platform/sdl_gl/render/frame_overlay.h"
#include "platform/sdl_gl/render/glyph_atlas.h"
#include "platform/sdl_gl/render/opaque_core.h"
#include "platform/sdl_gl/render/text_layout.h"

namespace ballast {
class GameObject;
class Scene;
}  // namespace ballast

namespace ballast::render {

// A corner of an interface quad in screen pixels (origin lower left).
struct UiVertex {
  Vec2 position{0.0f};
  Vec2 uv{0.0f};
  uint8_t rgba[4] = {255, 255, 255, 255};
  float alphaOnly = 0;  // 1 when the texture holds coverage (glyphs), 0 when it holds colours
};

// Texture key of the glyph atlas, which also holds the plain rectangles' solid block; pictures follow.
inline constexpr int kGlyphTexture = 0;
// Texture key of the interface kept from an earlier frame.
inline constexpr int kHeldTexture = -2;

// A run of quads drawn with one texture.
struct UiBatch {
  int texture = kGlyphTexture;
  int firstVertex = 0;
  int vertexCount = 0;
};

// Finds the texture key of a named picture.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  // The key of assets/ui/<name>.png, or -1 when there is no such picture.
  virtual int spriteKey(const std::string& name) = 0;
  // The part of the picture with that key whose pixels are all fully opaque, so it hides whatever lies beneath.
  virtual OpaqueCore opaqueCore(int key) const = 0;
};

// An upright rectangle of the screen in pixels.
struct ScreenBox {
  Vec2 lo{0.0f}, hi{0.0f};
  // Whether the other rectangle lies wholly inside this one.
  bool holds(const ScreenBox& o) const { return lo.x <= o.lo.x && lo.y <= o.lo.y && hi.x >= o.hi.x && hi.y >= o.hi.y; }
};

// The upright rectangle around a quad's six corners.
ScreenBox quadBox(const UiVertex* corners);

// The six corners of an upright rectangle's two triangles, in the order every interface quad is drawn.
inline std::array<Vec2, 6> quadCorners(Vec2 lo, Vec2 hi) {
  return {lo, Vec2(hi.x, lo.y), hi, lo, hi, Vec2(lo.x, hi.y)};
}

// A placement of canvas rectangles on the screen: the rotations of a widget and its parents.
struct UiTransform {
  Vec2 axisX{1, 0}, axisY{0, 1}, offset{0.0f};
  Vec2 apply(Vec2 p) const { return axisX * p.x + axisY * p.y + offset; }
};

// The interface of one frame as quads in sibling order, parents under their children.
class UiGeometry {
 public:
  // Lays out every shown widget of the scene's canvas.
  void build(Scene& scene, GlyphAtlas& atlas, SpriteSource& sprites);
  // Lays out only the frame-time overlay, at the top left of a screen of that height.
  void buildOverlay(const FrameOverlay& overlay, int screenHeight, GlyphAtlas& atlas);
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  // Upright rectangles the interface paints over with fully opaque pixels (the larger ones).
  const std::vector<ScreenBox>& opaqueBoxes() const { return opaqueBoxes_; }

 private:
  struct Rect {
    Vec2 min{0.0f}, size{0.0f};
  };
  void visit(GameObject& o, const UiTransform& parent);
  void drawWidget(GameObject& o, const Rect& r, const UiTransform& t);
  void quad(const UiTransform& t, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& c, int texture,
            float alphaOnly);
  // Narrows [lo, hi] (a quad's canvas corners, drawn with uvMin to uvMax of the picture) to the part that shows
  // only the picture's opaque core; false when none of it does.
  bool opaquePart(const UiTransform& t, int texture, Vec2 uvMin, Vec2 uvMax, Vec2& lo, Vec2& hi) const;
  // Leaves out the quads an opaque quad drawn later covers wholly: they cannot show.
  void dropCovered();
  void clear();
  void rect(const UiTransform& t, Vec2 min, Vec2 max, const Color& c) {
    quad(t, min, max, Vec2(atlas_->solidUv()), Vec2(atlas_->solidUv()), c, kGlyphTexture, 1);
  }
  // Text in pixels: align -1 left, 0 centre, 1 right; centred vertically in the rectangle, or from its top.
  void text(const UiTransform& t, std::string_view s, const Rect& r, int pixelSize, int align, const Color& c,
            FontFace face, bool top = false, const Color& outline = Color{0, 0, 0, 0},
            const Color& plate = Color{0, 0, 0, 0});
  // The laid-out letters once, shifted by offset, in one colour.
  void letters(const UiTransform& t, std::string_view s, const Rect& r, int raster, float magnify, int align,
               const Color& c, FontFace face, bool top, Vec2 offset);
  void slider(GameObject& o, const Rect& r, const UiTransform& t);
  void toggle(GameObject& o, const Rect& r, const UiTransform& t);
  void dropdown(GameObject& o, const Rect& r, const UiTransform& t);

  Scene* scene_ = nullptr;
  GlyphAtlas* atlas_ = nullptr;
  SpriteSource* sprites_ = nullptr;
  float scale_ = 1;
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::vector<ScreenBox> opaqueBoxes_;
  std::vector<size_t> opaqueQuads_;  // the quad each of opaqueBoxes_ belongs to
  std::vector<UiVertex> kept_;
  std::vector<UiBatch> keptBatches_;
  TextLayout layout_;
};

}  // namespace ballast::render
