#pragma once

#include <string_view>
#include <vector>

#include "platform/world_math.h"
#include "platform/sdl_gl/render/glyph_atlas.h"

namespace ballast::render {

// The next code point of UTF-8 text at byte i, advancing i; a broken sequence gives U+FFFD.
char32_t nextCodepoint(std::string_view text, size_t& i);

// One laid-out line: a byte range of the text and its width in pixels.
struct TextLine {
  size_t begin = 0, end = 0;
  float width = 0;
};

// Text broken into lines at line breaks and, within a width, between words.
struct TextLayout {
  std::vector<TextLine> lines;
  FontMetrics metrics;
  // A word wider than the line had to be broken between letters.
  bool brokeWord = false;
  // Height from the top of the first line to the bottom of the last.
  float height() const;
};

// Breaks text into lines no wider than maxWidth pixels where a space allows (0: no wrapping);
// a word wider than the line is broken between letters.
void layoutText(std::string_view text, FontFace face, int pixelSize, float maxWidth, GlyphAtlas& atlas,
                TextLayout& out);

// The smallest size text is shrunk to, pixels.
inline constexpr int kMinFitPixels = 9;

// Lays text out in a box of pixels: wrapped between words at the size asked for, and where the lines
// then run out of the box (or a word is wider than it) shrunk step by step until they fit, never below
// kMinFitPixels. A single line a little taller than its box keeps its size. Returns the size used.
int fitText(std::string_view text, FontFace face, int pixelSize, Vec2 box, GlyphAtlas& atlas, TextLayout& out);

}  // namespace ballast::render
