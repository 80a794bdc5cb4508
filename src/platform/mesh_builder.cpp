/*
 * Gathers shapes into one mesh, mesh_, until build hands it over. Boxes, cylinders and grids are
 * cut into quads and triangles with vertices of their own, which gives flat faces; surface, and
 * rod through it, shares vertices between cells for smooth shading. Each addition numbers its
 * vertices from the current count, so shapes can be chained in any order.
 */
#include "platform/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace ballast {

namespace {
constexpr float kTau = 6.2831853f;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  // Corners run clockwise seen from outside; in the left-handed world (b - a) x (c - a) points out.
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // A triangle without area has no direction, so it gets an upward normal rather than a division
  // by zero.
  n = len > 0 ? n / len : Vec3(0, 1, 0);
  // With 6 vertices already stored, the new triangle is indexed 6, 7, 8.
  const auto base = static_cast<uint32_t>(mesh_.positions.size());
  for (const Vec3& p : {a, b, c}) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(color);
  }
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
  return *this;
}

// Corners go round in the same order as for triangle. The split runs from a to c and each half
// computes its own normal, so four corners out of plane show a crease.
MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  triangle(a, b, c, color);
  return triangle(a, c, d, color);
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size, Color color, Quat rotation) {
  const Vec3 h = size * 0.5f;
  // Maps corner signs to a point turned about the centre: for size (2, 4, 6), p(1, 1, 1) is the
  // centre plus the rotated (1, 2, 3).
  auto p = [&](float x, float y, float z) { return center + rotation * Vec3(x * h.x, y * h.y, z * h.z); };
  quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), color);      // top
  quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);  // bottom
  quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), color);      // front (+z)
  quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), color);  // back
  quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), color);      // right (+x)
  quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), color);  // left
  return *this;
}

MeshBuilder& MeshBuilder::cylinderZ(Vec3 c, float r0, float r1, float z0, float z1, int segments, Color color) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    // The last segment ends at a full turn, which closes the ring.
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
    const Vec3 b0 = c + d0 * r0 + Vec3(0, 0, z0), b1 = c + d1 * r0 + Vec3(0, 0, z0);
    const Vec3 t0 = c + d0 * r1 + Vec3(0, 0, z1), t1 = c + d1 * r1 + Vec3(0, 0, z1);
    quad(b0, t0, t1, b1, color);
    triangle(c + Vec3(0, 0, z0), b0, b1, color);
    // With r1 zero the shape ends in a point and this cap would have no area.
    if (r1 > 0) triangle(c + Vec3(0, 0, z1), t1, t0, color);
  }
  return *this;
}

MeshBuilder& MeshBuilder::cylinderY(Vec3 c, float r, float y0, float y1, int segments, Color color) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const Vec3 b0 = c + d0 * r + Vec3(0, y0, 0), b1 = c + d1 * r + Vec3(0, y0, 0);
    const Vec3 t0 = c + d0 * r + Vec3(0, y1, 0), t1 = c + d1 * r + Vec3(0, y1, 0);
    quad(b0, b1, t1, t0, color);
    triangle(c + Vec3(0, y1, 0), t0, t1, color);
    triangle(c + Vec3(0, y0, 0), b1, b0, color);
  }
  return *this;
}

// Samples at(u, v) over 0 to 1 both ways, making (cellsU + 1) * (cellsV + 1) vertices. Both cell
// counts must be at least 1, as they are divided by. Where the surface closes on itself, the two
// edges keep separate vertices and match only through equal normals.
MeshBuilder& MeshBuilder::surface(int cellsU, int cellsV, const std::function<Vec3(float, float)>& at,
                                  Color color) {
  const auto base = static_cast<uint32_t>(mesh_.positions.size());
  const float du = 1.0f / static_cast<float>(cellsU), dv = 1.0f / static_cast<float>(cellsV);
  // Tangents by second-order differences that stay within the surface, so both sides of a seam agree; where it
  // is pinched to a point (a bow, a stern) the normal is taken a little way in, from the skin just beside it.
  constexpr float kStep = 1e-3f;
  // Uses a central difference inside and three points on one side at an edge. The weights are
  // exact for a parabola: for x squared at 0 they give (4h² - 4h²) / 2h = 0.
  auto slope = [&](float u, float v, bool inU) {
    const float x = inU ? u : v;
    auto f = [&](float d) { return inU ? at(u + d, v) : at(u, v + d); };
    if (x - kStep < 0) return (-3.0f * f(0) + 4.0f * f(kStep) - f(2 * kStep)) / (2 * kStep);
    if (x + kStep > 1) return (3.0f * f(0) - 4.0f * f(-kStep) + f(-2 * kStep)) / (2 * kStep);
    return (f(kStep) - f(-kStep)) / (2 * kStep);
  };
  auto normal = [&](float u, float v) {
    // Tries the point itself, then moves in from the edges by 0.001, 0.004, 0.016 and 0.064.
    // Points farther inside than that are not shifted by the clamp.
    for (float reach = 0; reach < 0.2f; reach = reach == 0 ? kStep : reach * 4) {
      const float uc = std::clamp(u, reach, 1 - reach), vc = std::clamp(v, reach, 1 - reach);
      const Vec3 alongU = slope(uc, vc, true), alongV = slope(uc, vc, false);
      const Vec3 n = glm::cross(alongU, alongV);
      const float lu = glm::length(alongU), lv = glm::length(alongV), len = glm::length(n);
      // Pinched where one tangent all but vanishes beside the other, or where they run together.
      if (std::min(lu, lv) > 1e-4f * std::max(lu, lv) && len > 1e-4f * lu * lv) return n / len;
    }
    // No usable tangents at any distance, as when the whole surface shrinks to a point.
    return Vec3(0, 1, 0);
  };
  for (int i = 0; i <= cellsU; ++i) {
    for (int j = 0; j <= cellsV; ++j) {
      const float u = static_cast<float>(i) * du, v = static_cast<float>(j) * dv;
      mesh_.positions.push_back(at(u, v));
      mesh_.normals.push_back(normal(u, v));
      mesh_.colors.push_back(color);
    }
  }
  const auto row = static_cast<uint32_t>(cellsV + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(cellsU); ++i) {
    for (uint32_t j = 0; j < static_cast<uint32_t>(cellsV); ++j) {
      // Vertices lie row by row along v. With cellsV 3 a row is 4, so cell i = 1, j = 2 has a, b,
      // c, d at base + 6, 10, 11, 7.
      const uint32_t a = base + i * row + j, b = a + row, c = b + 1, d = a + 1;
      // Wind each cell so its face agrees with the normals at its corners.
      const Vec3 face = glm::cross(mesh_.positions[c] - mesh_.positions[a], mesh_.positions[d] - mesh_.positions[b]);
      const Vec3 corners = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c] + mesh_.normals[d];
      if (glm::dot(face, corners) >= 0)
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c, a, c, d});
      else
        mesh_.indices.insert(mesh_.indices.end(), {a, c, b, a, d, c});
    }
  }
  return *this;
}

// An open tube without end caps, built as a surface one cell long and segments cells around.
MeshBuilder& MeshBuilder::rod(Vec3 a, Vec3 b, float radius, int segments, Color color) {
  const Vec3 axis = b - a;
  const float len = glm::length(axis);
  if (len <= 0) return *this;
  const Vec3 dir = axis / len;
  // The helper axis must not run along the rod, or the cross product would vanish and could not be
  // normalised; a near-vertical rod therefore uses x instead of y.
  const Vec3 side = glm::normalize(glm::cross(dir, std::abs(dir.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  const Vec3 other = glm::cross(dir, side);
  // The angle runs against the turn from side to other so the skin faces out.
  return surface(1, segments, [&](float u, float v) {
    const float angle = -kTau * v;
    return a + axis * u + (side * std::cos(angle) + other * std::sin(angle)) * radius;
  }, color);
}

MeshBuilder& MeshBuilder::grid(float size, int cells, Color color) {
  // Size 10 with 5 cells gives squares 2 across, starting at -5.
  const float step = size / static_cast<float>(cells);
  const float start = -size * 0.5f;
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      const float x0 = start + step * static_cast<float>(i), z0 = start + step * static_cast<float>(j);
      quad(Vec3(x0, 0, z0), Vec3(x0, 0, z0 + step), Vec3(x0 + step, 0, z0 + step), Vec3(x0 + step, 0, z0), color);
    }
  }
  return *this;
}

std::shared_ptr<Mesh> MeshBuilder::build() {
  auto m = std::make_shared<Mesh>(std::move(mesh_));
  // Puts the builder back to an empty mesh with a fresh revision, so later shapes count from 0 and
  // leave the returned mesh alone.
  mesh_ = Mesh{};
  return m;
}

}  // namespace ballast
