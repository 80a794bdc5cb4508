/*
 * Decodes UTF-8 and breaks text into lines of byte offsets, measured with the atlas's glyph
 * advances. Layout is one forward pass that remembers only the last space of the current line;
 * fitting repeats that pass at smaller sizes into the same TextLayout. The lines index the
 * caller's text, so drawing needs the same bytes again.
 */
#include "platform/sdl_gl/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace ballast::render {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kNoBreak = static_cast<size_t>(-1);
// Each shrinking step keeps this share of the size before it.
constexpr float kShrinkStep = 0.9f;

bool continuation(std::string_view t, size_t i) {
  return i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80;
}
}  // namespace

// Needs i < t.size(); at least one byte is consumed even on failure, so loops over i end.
char32_t nextCodepoint(std::string_view t, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(t[i++]);
  if (c < 0x80) return c;
  int extra = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, cp = c & 0x07;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence stays unread and starts the next code point: E2 followed
    // by 'A' gives U+FFFD, then 'A'.
    if (!continuation(t, i)) return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(t[i++]) & 0x3F);
  }
  return cp;
}

float TextLayout::height() const {
  if (lines.empty()) return 0;
  return static_cast<float>(lines.size() - 1) * metrics.lineHeight + metrics.ascender - metrics.descender;
}

void layoutText(std::string_view text, FontFace face, int pixelSize, float maxWidth, GlyphAtlas& atlas,
                TextLayout& out) {
  out.lines.clear();
  out.brokeWord = false;
  out.metrics = atlas.metrics(face, pixelSize);
  size_t lineStart = 0;
  float width = 0;
  // the last space of the line: where the line would end, where the next would start, the widths there
  size_t breakEnd = kNoBreak, breakNext = 0;
  float widthBefore = 0, widthAfter = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t at = i;
    const char32_t cp = nextCodepoint(text, i);
    if (cp == '\n') {
      out.lines.push_back({lineStart, at, width});
      lineStart = i;
      width = 0;
      breakEnd = kNoBreak;
      continue;
    }
    const float advance = atlas.glyph(face, pixelSize, cp).advance;
    if (cp == ' ') {
      breakEnd = at;
      breakNext = i;
      widthBefore = width;
      width += advance;
      widthAfter = width;
      continue;
    }
    // The last test keeps at least one glyph on a line, even one wider than maxWidth.
    if (maxWidth > 0 && width + advance > maxWidth && at > lineStart) {
      if (breakEnd != kNoBreak) {
        out.lines.push_back({lineStart, breakEnd, widthBefore});
        lineStart = breakNext;
        // Keeps the width of the letters already past the space. With advances of 10 and maxWidth
        // 45, "aa bb" overflows at the last b: the line ends at width 20, and 40 - 30 leaves 10
        // for the first b.
        width -= widthAfter;
      } else {
        out.lines.push_back({lineStart, at, width});
        lineStart = at;
        width = 0;
        out.brokeWord = true;
      }
      breakEnd = kNoBreak;
    }
    width += advance;
  }
  // Runs for empty text too, so there is at least one line.
  out.lines.push_back({lineStart, text.size(), width});
}

int fitText(std::string_view text, FontFace face, int pixelSize, Vec2 box, GlyphAtlas& atlas, TextLayout& out) {
  int size = pixelSize;
  for (;;) {
    layoutText(text, face, size, box.x, atlas, out);
    const bool fits = !out.brokeWord && (out.lines.size() == 1 || out.height() <= box.y);
    if (fits || size <= kMinFitPixels) return size;
    // Each step drops at least one pixel until the floor: 14, 12, 10, 9.
    size = std::max(kMinFitPixels, std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * kShrinkStep))));
  }
}

}  // namespace ballast::render
