/*
 * Rasterises glyphs with FreeType on demand and packs them into one square coverage picture, left
 * to right in rows that climb from the bottom. glyph() answers from a map when it can; otherwise
 * it selects the size, renders, copies the bitmap at the pen and widens the range of dirty rows.
 * init() must succeed before glyphs are asked for. When the picture is full, wipe() empties map
 * and texels together and raises the generation, so references and coordinates handed out earlier
 * no longer hold.
 */
#include "platform/sdl_gl/render/glyph_atlas.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ballast::render {

namespace {
uint64_t keyOf(FontFace face, int size, char32_t cp) {
  return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(size) << 32) | cp;
}
float fromFixed(long v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

GlyphAtlas::~GlyphAtlas() {
  for (FT_Face f : faces_)
    if (f) FT_Done_Face(f);
  // The faces go first, since closing the library also destroys the faces it still owns.
  if (library_) FT_Done_FreeType(library_);
}

bool GlyphAtlas::init(std::string& error) {
  wipe();
  if (FT_Init_FreeType(&library_)) {
    error = "FreeType could not start";
    return false;
  }
  const char* paths[2] = {kRegularFontPath, kBoldFontPath};
  for (int i = 0; i < 2; ++i) {
    if (FT_New_Face(library_, paths[i], 0, &faces_[i])) {
      error = std::string("cannot open the font ") + paths[i] + " (install fonts-dejavu-core)";
      return false;
    }
  }
  return true;
}

bool GlyphAtlas::select(FontFace face, int pixelSize) {
  const int i = static_cast<int>(face);
  if (selectedSize_[i] == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(faces_[i], 0, static_cast<FT_UInt>(pixelSize))) return false;
  selectedSize_[i] = pixelSize;
  return true;
}

FontMetrics GlyphAtlas::metrics(FontFace face, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxGlyphPixels);
  FontMetrics m;
  if (!select(face, pixelSize)) return m;
  const FT_Size_Metrics& s = faces_[static_cast<int>(face)]->size->metrics;
  m.ascender = fromFixed(s.ascender);
  m.descender = fromFixed(s.descender);
  m.lineHeight = fromFixed(s.height);
  return m;
}

void GlyphAtlas::wipe() {
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
  // The solid block covers texels 1 to 4 each way, and the pen restarts at x = 6 to leave a blank
  // column after it.
  for (int y = kPadding; y < kPadding + kSolidSide; ++y)
    std::fill_n(pixels_.data() + static_cast<size_t>(y) * kSize + kPadding, kSolidSide, uint8_t{255});
  penX_ = kPadding * 2 + kSolidSide;
  penY_ = kPadding;
  rowHeight_ = kSolidSide;
  dirtyBegin_ = 0;
  dirtyEnd_ = kSize;
  ++generation_;
}

bool GlyphAtlas::hasGlyph(FontFace face, char32_t cp) const {
  FT_Face f = faces_[static_cast<int>(face)];
  return f && FT_Get_Char_Index(f, cp) != 0;
}

const Glyph& GlyphAtlas::glyph(FontFace face, int pixelSize, char32_t cp) {
  pixelSize = std::clamp(pixelSize, 1, kMaxGlyphPixels);
  const uint64_t key = keyOf(face, pixelSize, cp);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  FT_Face f = faces_[static_cast<int>(face)];
  // A failure is stored as an empty glyph with no advance, so the same code point is not tried
  // again until a wipe.
  if (!select(face, pixelSize) || FT_Load_Char(f, cp, FT_LOAD_RENDER)) return glyphs_[key] = g;
  const FT_GlyphSlot slot = f->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.advance = fromFixed(slot->advance.x);
  if (g.width > 0 && g.height > 0) {
    if (penX_ + g.width + kPadding > kSize) {
      penX_ = kPadding;
      penY_ += rowHeight_ + kPadding;
      rowHeight_ = 0;
    }
    if (penY_ + g.height + kPadding > kSize) {
      // The pen has gone back to the start, so the lookup runs again and places the glyph in the
      // emptied atlas.
      wipe();
      return glyph(face, pixelSize, cp);
    }
    // FreeType's rows run top-down; the atlas keeps row 0 at the bottom like every GL texture
    for (int row = 0; row < g.height; ++row) {
      const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
      // With penY_ at 1 and a height of 10, source row 0 lands on atlas row 10 and source row 9 on
      // atlas row 1.
      uint8_t* dst = pixels_.data() + static_cast<size_t>(penY_ + g.height - 1 - row) * kSize + penX_;
      std::copy(src, src + g.width, dst);
    }
    const float inv = 1.0f / kSize;
    g.u0 = penX_ * inv;
    g.u1 = (penX_ + g.width) * inv;
    g.v0 = penY_ * inv;
    g.v1 = (penY_ + g.height) * inv;
    dirtyBegin_ = std::min(dirtyBegin_, penY_);
    dirtyEnd_ = std::max(dirtyEnd_, penY_ + g.height);
    penX_ += g.width + kPadding;
    rowHeight_ = std::max(rowHeight_, g.height);
  }
  return glyphs_[key] = g;
}

}  // namespace ballast::render
