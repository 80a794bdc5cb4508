#include <gtest/gtest.h>

#include "platform/sdl_gl/render/glyph_atlas.h"
#include "platform/sdl_gl/render/text_layout.h"

namespace ballast::render {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(atlas.init(error)) << error; }
  std::string line(std::string_view text, size_t i) const {
    return std::string(text.substr(layout.lines[i].begin, layout.lines[i].end - layout.lines[i].begin));
  }
  float width(std::string_view text) {
    layoutText(text, FontFace::Regular, 32, 0, atlas, layout);
    return layout.lines[0].width;
  }
  std::string error;
  GlyphAtlas atlas;
  TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsWithinTheWidthAndBreaksAtNewlines) {
  const std::string text = "The torpedo hit the target.\nLeft the port.";
  const float limit = width("The torpedo hit") + 1;
  layoutText(text, FontFace::Regular, 32, limit, atlas, layout);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(line(text, 0), "The torpedo hit");
  EXPECT_EQ(line(text, 1), "the target.");
  EXPECT_EQ(line(text, 2), "Left the port.");
  for (const TextLine& l : layout.lines) EXPECT_LE(l.width, limit);
  EXPECT_GT(layout.height(), 2 * layout.metrics.lineHeight);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenLetters) {
  const std::string text = "Dzgevetsky";
  layoutText(text, FontFace::Regular, 32, width("Dzge") + 1, atlas, layout);
  ASSERT_GE(layout.lines.size(), 3u);
  EXPECT_EQ(line(text, 0), "Dzge");
}

TEST_F(TextLayoutTest, CyrillicAndAccentedLettersHaveTheirOwnGlyphs) {
  // a letter the font lacks would come out as the same empty box for all of them
  const Glyph& box = atlas.glyph(FontFace::Regular, 32, 0x10FFFD);
  for (char32_t cp : {U'П', U'й', U'ё', U'é', U'ç', U'à'}) {
    const Glyph& g = atlas.glyph(FontFace::Regular, 32, cp);
    EXPECT_GT(g.width, 0) << static_cast<uint32_t>(cp);
    EXPECT_FALSE(g.width == box.width && g.height == box.height && g.advance == box.advance)
        << static_cast<uint32_t>(cp);
  }
  EXPECT_GT(width("Полный вперед!"), width("Полный"));
}

TEST_F(TextLayoutTest, TextThatDoesNotFitWrapsBetweenWordsThenShrinks) {
  layoutText("задание", FontFace::Bold, 32, 0, atlas, layout);
  const float oneWord = layout.lines[0].width, lineHeight = layout.metrics.lineHeight;
  const float twoLines = layout.height() + lineHeight + 1;
  struct Case {
    const char* text;
    Vec2 box;
    int expectSize;  // 0: smaller than asked
    size_t lines;  // 0: any number that fits the height
  };
  const Case cases[] = {
      {"Flip", {400, 40}, 32, 1},                        // fits as it is
      {"Новое задание", {oneWord + 4, twoLines}, 32, 2},  // room for two lines: wraps between the words
      {"Новое задание", {oneWord + 4, lineHeight}, 0, 0},  // room for one: shrinks until the lines fit
      {"Перевернуть", {oneWord, 60}, 0, 1},              // one word wider than the box: shrinks, never broken
  };
  for (const Case& c : cases) {
    const int size = fitText(c.text, FontFace::Bold, 32, c.box, atlas, layout);
    EXPECT_TRUE(c.expectSize ? size == c.expectSize : size < 32) << c.text << " at " << size;
    EXPECT_TRUE(c.lines == 0 || layout.lines.size() == c.lines) << c.text;
    EXPECT_TRUE(layout.lines.size() == 1 || layout.height() <= c.box.y) << c.text;
    EXPECT_FALSE(layout.brokeWord) << c.text;
    for (const TextLine& l : layout.lines) EXPECT_LE(l.width, c.box.x) << c.text;
  }
  // a box too small for anything legible gets the smallest size, not less
  EXPECT_EQ(fitText("Перевернуть", FontFace::Bold, 32, {10, 10}, atlas, layout), kMinFitPixels);
}

TEST(Utf8, DecodesLettersAndReplacesBrokenSequences) {
  const std::string text = "Aп\xE2\x96\xBC\xF0\x9F\x9A\xA2\xC3";  // A, п, ▼, a ship, a cut-off sequence
  std::vector<char32_t> got;
  for (size_t i = 0; i < text.size();) got.push_back(nextCodepoint(text, i));
  EXPECT_EQ(got, (std::vector<char32_t>{U'A', U'п', 0x25BC, 0x1F6A2, 0xFFFD}));
}

}  // namespace
}  // namespace ballast::render
