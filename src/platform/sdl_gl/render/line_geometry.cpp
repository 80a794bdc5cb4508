/*
 * Turns each pair of neighbouring line points, moved to world space because the eye is given
 * there, into a quad turned toward the eye.
 */
#include "platform/sdl_gl/render/line_geometry.h"

#include <glm/geometric.hpp>

#include "platform/line_renderer.h"

namespace ballast::render {

namespace {
Vec3 place(const LineDraw& d, Vec3 p) {
  return d.line->useWorldSpace ? p : Vec3(d.model * glm::vec4(p, 1.0f));
}
}  // namespace

void buildLineRibbon(const LineDraw& d, const FrameView& view, std::vector<BillboardVertex>& out) {
  const LineRenderer& l = *d.line;
  const float half = 0.5f * l.width;
  // Read before the loop, so the line needs at least one position; with exactly one, nothing is
  // appended.
  Vec3 a = place(d, l.positions[0]);
  for (size_t i = 1; i < l.positions.size(); ++i) {
    const Vec3 b = place(d, l.positions[i]);
    const Vec3 along = b - a;
    const Vec3 toEye = view.eye - (a + b) * 0.5f;
    Vec3 side = glm::cross(along, toEye);
    const float len = glm::length(side);
    // a segment pointing at the eye, or of no length, has no face to show
    if (len > 1e-9f) {
      // With a width of 0.2 this makes side 0.1 long, whatever the segment's length.
      side *= half / len;
      const Vec3 corners[4] = {a - side, b - side, b + side, a + side};
      appendQuad(corners, l.color, BillboardShape::Solid, 0, out);
    }
    a = b;
  }
}

}  // namespace ballast::render
