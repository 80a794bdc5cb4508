#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace ballast::render {

// The two faces of the interface's type.
enum class FontFace { Regular, Bold };

// A rasterised glyph's place in the atlas and its metrics in pixels.
struct Glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, v0 at the glyph's bottom
  int width = 0, height = 0;
  int left = 0, top = 0;  // from the pen position to the bitmap's left edge and top edge
  float advance = 0;
};

// Vertical metrics of a face at one pixel size.
struct FontMetrics {
  float ascender = 0;   // above the baseline
  float descender = 0;  // below it, negative
  float lineHeight = 0;
};

// A single-channel picture of every glyph drawn so far, filled on demand from the DejaVu fonts.
class GlyphAtlas {
 public:
  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();
  // Opens both faces; false naming the font file that is missing.
  bool init(std::string& error);
  // A glyph of a face at a pixel size, rasterised into the atlas the first time.
  const Glyph& glyph(FontFace face, int pixelSize, char32_t codepoint);
  // Whether the face draws a code point with a glyph of its own (not the missing-glyph box).
  bool hasGlyph(FontFace face, char32_t codepoint) const;
  // The face's vertical metrics at a pixel size.
  FontMetrics metrics(FontFace face, int pixelSize);

  // Side of the square atlas in texels.
  int size() const { return kSize; }
  // The atlas texels, row 0 at the bottom.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Rows changed since the last markUploaded(): [dirtyBegin, dirtyEnd).
  int dirtyBegin() const { return dirtyBegin_; }
  int dirtyEnd() const { return dirtyEnd_; }
  void markUploaded() { dirtyBegin_ = kSize, dirtyEnd_ = 0; }
  // Changes whenever the atlas ran full and was wiped, so glyphs looked up before are stale.
  uint64_t generation() const { return generation_; }
  // An atlas coordinate inside a block of full coverage, so plain rectangles share the text's texture.
  float solidUv() const { return (kPadding + kSolidSide * 0.5f) / kSize; }

 private:
  static constexpr int kSize = 2048;
  static constexpr int kPadding = 1;    // blank texels around each glyph so filtering never bleeds a neighbour in
  static constexpr int kSolidSide = 4;  // the solid block in the lower-left corner
  bool select(FontFace face, int pixelSize);
  void wipe();
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* faces_[2] = {nullptr, nullptr};
  int selectedSize_[2] = {0, 0};
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(static_cast<size_t>(kSize) * kSize, 0);
  int penX_ = 0, penY_ = 0, rowHeight_ = 0;
  int dirtyBegin_ = 0, dirtyEnd_ = kSize;
  uint64_t generation_ = 0;
};

// The largest pixel size rasterised; glyphs and metrics asked for larger come at this size.
inline constexpr int kMaxGlyphPixels = 256;

// The regular and bold DejaVu files the interface is set in.
inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace ballast::render
