#pragma once

#include <string_view>
#include <vector>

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
  // Height from the top of the first line to the bottom of the last.
  float height() const;
};

// Breaks text into lines no wider than maxWidth pixels where a space allows (0: no wrapping);
// a word wider than the line is broken between letters.
void layoutText(std::string_view text, FontFace face, int pixelSize, float maxWidth, GlyphAtlas& atlas,
                TextLayout& out);

}  // namespace ballast::render
