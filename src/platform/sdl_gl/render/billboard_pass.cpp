/*
 * Draws all billboards of a call in one indexed draw from a vertex buffer that is refilled each
 * time. init builds the program and records the vertex layout in the vertex array; draw binds that
 * array, grows the buffers if needed, uploads and draws. The fragment shader works out each
 * shape's coverage from the uv, so no texture is read. Its output is premultiplied and draw sets
 * no blend mode, so the caller must have a matching one active.
 */
#include "platform/sdl_gl/render/billboard_pass.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// Corners arrive in world space, so just the view-projection is applied. The distance to the eye
// goes along for the fog.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aStyle;
out vec2 vUv;
out vec4 vColor;
out vec2 vStyle;
out float vDistance;
out vec3 vWorld;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vStyle = aStyle;
  vDistance = distance(aPosition, uEye);
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The shape number, rounded back to an integer, follows the order of BillboardShape, so the two
// must change together. Shapes below 3 are lit and fade at the sea, while 3 skips both. An
// additive value of 1 makes the output alpha 0, so under premultiplied blending the colour is
// added and nothing behind is dimmed.
const char* const kFragment = R"(
uniform float uWaterLevel;
// Particles fade out over this height above the surface, so the sea never cuts them in a hard line.
const float kSurfaceFade = 0.35;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec2 vStyle;
in float vDistance;
out vec4 fragColor;
void main() {
  vec2 q = vUv * 2.0 - 1.0;
  float r = length(q);
  int shape = int(vStyle.x + 0.5);
  float cover = 1.0;
  if (shape == 0) {
    cover = clamp(1.0 - r * r, 0.0, 1.0);
    cover *= cover;
  } else if (shape == 1) {
    cover = smoothstep(0.55, 0.8, r) * (1.0 - smoothstep(0.85, 1.0, r)) + 0.15 * clamp(1.0 - r, 0.0, 1.0);
  } else if (shape == 2) {
    cover = 1.0 - smoothstep(0.4, 1.0, r);
  }
  vec3 shade = shape < 3 ? min(uAmbient + uSunRadiance * 0.7, vec3(1.0)) : vec3(1.0);
  // glowing parts carry their own light
  vec3 rgb = applyFog(vColor.rgb * mix(shade, vec3(1.0), vStyle.y), vDistance);
  // lines drawn on the water itself (routes, bearings) keep their strength
  float meetsSea = shape < 3 ? smoothstep(uWaterLevel - 0.05, uWaterLevel + kSurfaceFade, vWorld.y) : 1.0;
  float alpha = vColor.a * cover * meetsSea;
  // premultiplied: one blend mode covers both smoke and flame
  fragColor = vec4(rgb * alpha, alpha * (1.0 - vStyle.y));
}
)";
}  // namespace

// Both triangles share the diagonal from the first to the third corner: quad 1 gives 4, 5, 6 and
// 4, 6, 7.
void quadIndices(size_t quads, std::vector<uint32_t>& out) {
  out.clear();
  for (uint32_t q = 0; q < quads; ++q) {
    const uint32_t b = q * 4;
    out.insert(out.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
}

BillboardPass::~BillboardPass() {
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
  if (vbo_) gl::DeleteBuffers(1, &vbo_);
  if (ibo_) gl::DeleteBuffers(1, &ibo_);
}

// A failed build returns before any buffer exists, so the names stay 0 and the destructor skips
// them.
bool BillboardPass::init(bool gles, std::string& error) {
  if (!program_.build(gles, "billboard", {kCommonGlsl, kVertex}, {kCommonGlsl, kFogGlsl, kFragment}, error))
    return false;
  common_.locate(program_);
  waterLevel_ = program_.uniform("uWaterLevel");
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vbo_);
  gl::GenBuffers(1, &ibo_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this index buffer and the attribute sources, which is why draw need
  // not set them again.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  constexpr GLsizei stride = sizeof(BillboardVertex);
  gl::vertexAttribute(0, 3, GL_FLOAT, false, stride, offsetof(BillboardVertex, position));
  gl::vertexAttribute(1, 2, GL_FLOAT, false, stride, offsetof(BillboardVertex, uv));
  // Normalised bytes reach the shader as 0..1, so 255 reads as 1.0.
  gl::vertexAttribute(2, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(BillboardVertex, rgba));
  // Reads two floats starting at shape, so additive must stay directly after it in
  // BillboardVertex.
  gl::vertexAttribute(3, 2, GL_FLOAT, false, stride, offsetof(BillboardVertex, shape));
  gl::BindVertexArray(0);
  return true;
}

// Call with vao_ bound, since the index buffer binding belongs to the bound vertex array.
void BillboardPass::reserve(size_t quads) {
  if (quads <= capacity_) return;
  // At least doubling keeps reallocations rare: with room for 100 quads, a request for 101 makes
  // room for 200. The old vertices are lost, which is fine as draw uploads its whole list
  // afterwards.
  capacity_ = std::max<size_t>(quads, capacity_ * 2);
  quadIndices(capacity_, indices_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(BillboardVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
}

void BillboardPass::draw(const std::vector<BillboardVertex>& quads, const FrameView& view, const FrameLighting& light) {
  // Whole quads only: 10 vertices draw 2 quads and the last two are ignored.
  const size_t count = quads.size() / 4;
  if (count == 0) return;
  gl::BindVertexArray(vao_);
  reserve(count);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * 4 * sizeof(BillboardVertex)), quads.data());
  program_.use();
  common_.set(view, light);
  gl::Uniform1f(waterLevel_, light.waterLevel);
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
  gl::BindVertexArray(0);
}

}  // namespace ballast::render
