/*
 * Expands a quad into four vertices that differ just in position and uv, with colour and style
 * repeated on each because the shader reads them per vertex.
 */
#include "platform/sdl_gl/render/billboard_vertex.h"

#include "platform/sdl_gl/render/color_bytes.h"

namespace ballast::render {

namespace {
// Runs around the edge, as corners must too, so that quadIndices splits the quad along a diagonal.
constexpr Vec2 kCornerUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}  // namespace

void appendQuad(const Vec3 corners[4], const Color& color, BillboardShape shape, float additive,
                std::vector<BillboardVertex>& out) {
  BillboardVertex v;
  v.rgba[0] = unitToByte(color.r);
  v.rgba[1] = unitToByte(color.g);
  v.rgba[2] = unitToByte(color.b);
  v.rgba[3] = unitToByte(color.a);
  v.shape = static_cast<float>(shape);
  v.additive = additive;
  for (int i = 0; i < 4; ++i) {
    v.position = corners[i];
    v.uv = kCornerUv[i];
    out.push_back(v);
  }
}

}  // namespace ballast::render
