/*
 * Draws the canvas as textured quads, straight from the laid-out geometry or by putting back a
 * picture of it that the cache kept. Layout comes first: the covering test, the depth hold-out and
 * the drawing all read the geometry it leaves. The hold-out goes before the world, the interface
 * itself after it. Letters placed during layout wait in the atlas's memory until drawing sends the
 * changed rows to the texture. The frame-time overlay has geometry of its own and is drawn last,
 * outside the cache.
 */
#include "platform/sdl_gl/render/ui_pass.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// Turns pixels into clip coordinates: on a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 =
// -0.5.
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aAlphaOnly;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vAlphaOnly;
void main() {
  vUv = aUv;
  vColor = aColor;
  vAlphaOnly = aAlphaOnly;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The glyph texture has a single red channel, so for letters it scales the vertex alpha alone:
// coverage 0.5 under alpha 0.8 gives 0.4. Choosing per vertex lets letters and pictures share one
// program.
const char* const kFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = vAlphaOnly > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";
// A quad given in pixels, on the near plane: the hold-out's depth, and the put-back's tiles (drawn without a depth test).
const char* const kPixelVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, -1.0, 1.0); }
)";
// The opaque parts of the interface, for the depth alone.
const char* const kHoldOutFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";
// The kept picture is the screen's own size: each pixel takes its own texel, with nothing to interpolate.
const char* const kPutBackFragment = R"(
uniform sampler2D uHeld;
out vec4 fragColor;
void main() { fragColor = texelFetch(uHeld, ivec2(gl_FragCoord.xy), 0); }
)";
}  // namespace

UiPass::~UiPass() {
  for (QuadBuffer* b : {&quads_, &tiles_, &holdOuts_}) {
    if (b->vao) gl::DeleteVertexArrays(1, &b->vao);
    if (b->vbo) gl::DeleteBuffers(1, &b->vbo);
  }
  if (glyphs_) gl::DeleteTextures(1, &glyphs_);
}

// The atlas opens first because its size sets the texture's below. A failure returns at once,
// before any buffer or texture is made; the destructor skips names that are still 0.
bool UiPass::init(bool gles, std::string& error) {
  if (!atlas_.init(error)) return false;
  if (!program_.build(gles, "interface", {kVertex}, {kFragment}, error)) return false;
  uScreen_ = program_.uniform("uScreen");
  uTexture_ = program_.uniform("uTexture");
  if (!holdOutProgram_.build(gles, "interface hold-out", {kPixelVertex}, {kHoldOutFragment}, error)) return false;
  uHoldOutScreen_ = holdOutProgram_.uniform("uScreen");
  if (!putBackProgram_.build(gles, "interface put-back", {kPixelVertex}, {kPutBackFragment}, error)) return false;
  uPutBackScreen_ = putBackProgram_.uniform("uScreen");
  uPutBackHeld_ = putBackProgram_.uniform("uHeld");
  makeBuffer(quads_);
  makeBuffer(tiles_);
  makeBuffer(holdOuts_);

  gl::GenTextures(1, &glyphs_);
  gl::BindTexture(GL_TEXTURE_2D, glyphs_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mip levels, and this texture has none, so it could not be sampled
  // without this.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

void UiPass::makeBuffer(QuadBuffer& b) {
  gl::GenVertexArrays(1, &b.vao);
  gl::GenBuffers(1, &b.vbo);
  gl::BindVertexArray(b.vao);
  // Each attribute records the buffer bound at that moment, so this bind must come before them.
  gl::BindBuffer(GL_ARRAY_BUFFER, b.vbo);
  constexpr GLsizei stride = sizeof(UiVertex);
  gl::vertexAttribute(0, 2, GL_FLOAT, false, stride, offsetof(UiVertex, position));
  gl::vertexAttribute(1, 2, GL_FLOAT, false, stride, offsetof(UiVertex, uv));
  gl::vertexAttribute(2, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(UiVertex, rgba));
  gl::vertexAttribute(3, 1, GL_FLOAT, false, stride, offsetof(UiVertex, alphaOnly));
  gl::BindVertexArray(0);
}

bool UiPass::uploadGlyphs() {
  const int begin = atlas_.dirtyBegin(), end = atlas_.dirtyEnd();
  if (begin >= end) return false;
  gl::BindTexture(GL_TEXTURE_2D, glyphs_);
  // Rows are packed at one byte per texel; the default alignment of 4 would skew an atlas whose
  // width is not a multiple of 4.
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Whole rows go up: in a 512-wide atlas with changed rows 10 up to 14, the copy starts at byte
  // 5120 and takes 4 rows.
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, atlas_.size(), end - begin, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels().data() + static_cast<size_t>(begin) * atlas_.size());
  atlas_.markUploaded();
  return true;
}

void UiPass::layout(Scene& scene, int height, const FrameOverlay* overlay) {
  geometry_.build(scene, atlas_, sprites_);
  if (overlay) overlay_.buildOverlay(*overlay, height, atlas_);
}

bool UiPass::coversScreen(int width, int height) const {
  const ScreenBox screen{Vec2(0.0f), Vec2(static_cast<float>(width), static_cast<float>(height))};
  // One box must span the screen by itself: two opaque halves that meet in the middle still give
  // false.
  for (const ScreenBox& b : geometry_.opaqueBoxes())
    if (b.holds(screen)) return true;
  return false;
}

void UiPass::holdOut(int width, int height) {
  const std::vector<ScreenBox>& boxes = geometry_.opaqueBoxes();
  if (boxes.empty()) return;
  holdOutCorners_.clear();
  for (const ScreenBox& b : boxes)
    for (const Vec2& p : quadCorners(b.lo, b.hi)) {
      UiVertex v;
      v.position = p;
      holdOutCorners_.push_back(v);
    }
  upload(holdOuts_, holdOutCorners_);
  holdOutProgram_.use();
  gl::Uniform2f(uHoldOutScreen_, static_cast<float>(width), static_cast<float>(height));
  // The fragment shader outputs zeros, so colour writes go off while the near plane's depth is
  // laid down; GL_ALWAYS lets it replace whatever depth is there.
  gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  gl::DepthFunc(GL_ALWAYS);
  gl::BindVertexArray(holdOuts_.vao);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(holdOutCorners_.size()));
  gl::BindVertexArray(0);
  gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiPass::draw(int width, int height, bool withOverlay) {
  if (uploadGlyphs()) cache_.forget();  // letters placed anew: what the cache holds may be stale
  program_.use();
  gl::Uniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
  gl::Uniform1i(uTexture_, 0);
  gl::ActiveTexture(GL_TEXTURE0);
  // The two callbacks choose no program and set no uniforms, so program_ must be ready before this
  // call. When it returns false the quads are drawn directly.
  const bool held = cache_.refresh(
      geometry_, width, height, [&](const std::vector<UiVertex>& v) { upload(quads_, v); },
      [&](const UiBatch* first, const UiBatch* last) { drawRuns(quads_, first, last); });
  if (held) {
    putBack(width, height);
    // putBack may leave its own program bound, and the overlay needs this one; uScreen still
    // holds, as uniforms are stored per program.
    program_.use();
  } else {
    upload(quads_, geometry_.vertices());
    drawRuns(quads_, geometry_.batches().data(), geometry_.batches().data() + geometry_.batches().size());
  }
  if (withOverlay) {
    upload(quads_, overlay_.vertices());
    drawRuns(quads_, overlay_.batches().data(), overlay_.batches().data() + overlay_.batches().size());
  }
}

void UiPass::putBack(int width, int height) {
  const std::vector<UiVertex>& tiles = cache_.tiles();
  if (tiles.empty()) return;
  putBackProgram_.use();
  gl::Uniform2f(uPutBackScreen_, static_cast<float>(width), static_cast<float>(height));
  gl::Uniform1i(uPutBackHeld_, 0);
  if (tilesUploaded_ != cache_.tilesVersion()) upload(tiles_, tiles);
  tilesUploaded_ = cache_.tilesVersion();
  const int opaque = cache_.opaqueTileVertices();
  // The opaque tiles come first in the buffer: with 30 vertices, 18 of them opaque, the runs start
  // at 0 and 18 and hold 18 and 12.
  const UiBatch runs[2] = {{kHeldTexture, 0, opaque}, {kHeldTexture, opaque, static_cast<int>(tiles.size()) - opaque}};
  // where the interface is opaque its picture replaces the frame's colour: no blending, the frame's alpha kept
  gl::Disable(GL_BLEND);
  gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  drawRuns(tiles_, runs, runs + 1);
  gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl::Enable(GL_BLEND);
  // Takes the kept colours as already multiplied by their alpha, hence the source factor of one.
  // The straight-alpha blend is set again afterwards for the overlay's quads.
  gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  drawRuns(tiles_, runs + 1, runs + 2);
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void UiPass::upload(QuadBuffer& b, const std::vector<UiVertex>& vertices) {
  gl::BindBuffer(GL_ARRAY_BUFFER, b.vbo);
  // Growth at least doubles: from a capacity of 600, 700 vertices give 1200 and 1500 give 1500.
  // The buffer keeps its name, so the attribute pointers in the vertex array stay valid.
  if (vertices.size() > b.capacity) {
    b.capacity = std::max(vertices.size(), b.capacity * 2);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity * sizeof(UiVertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  if (!vertices.empty())
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());
}

void UiPass::drawRuns(const QuadBuffer& buffer, const UiBatch* first, const UiBatch* last) {
  gl::BindVertexArray(buffer.vao);
  for (const UiBatch* b = first; b != last; ++b) {
    // putBack passes an empty run when its tiles are all opaque or none are.
    if (b->vertexCount == 0) continue;
    const unsigned tex = b->texture == kGlyphTexture  ? glyphs_
                         : b->texture == kHeldTexture ? cache_.texture()
                                                      : sprites_.texture(b->texture);
    gl::BindTexture(GL_TEXTURE_2D, tex);
    gl::DrawArrays(GL_TRIANGLES, b->firstVertex, b->vertexCount);
  }
  gl::BindVertexArray(0);
}

}  // namespace ballast::render
