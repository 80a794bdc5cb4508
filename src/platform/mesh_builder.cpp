#include "platform/mesh_builder.h"

#include <cmath>

namespace ballast {

namespace {
constexpr float kTau = 6.2831853f;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  // Corners run clockwise seen from outside; in the left-handed world (b - a) x (c - a) points out.
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  n = len > 0 ? n / len : Vec3(0, 1, 0);
  const auto base = static_cast<uint32_t>(mesh_.positions.size());
  for (const Vec3& p : {a, b, c}) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(color);
  }
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
  return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  triangle(a, b, c, color);
  return triangle(a, c, d, color);
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size, Color color, Quat rotation) {
  const Vec3 h = size * 0.5f;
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
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
    const Vec3 b0 = c + d0 * r0 + Vec3(0, 0, z0), b1 = c + d1 * r0 + Vec3(0, 0, z0);
    const Vec3 t0 = c + d0 * r1 + Vec3(0, 0, z1), t1 = c + d1 * r1 + Vec3(0, 0, z1);
    quad(b0, t0, t1, b1, color);
    triangle(c + Vec3(0, 0, z0), b0, b1, color);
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

MeshBuilder& MeshBuilder::loftZ(float z0, float z1, int rings, int segments, float widthScale, float heightScale,
                                const std::function<float(float)>& profile, Color color, Vec3 offset) {
  auto ring = [&](int i, int j) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
    const float r = profile(t);
    return offset + Vec3(std::cos(a) * r * widthScale, std::sin(a) * r * heightScale, z0 + (z1 - z0) * t);
  };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) quad(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1), ring(i, j + 1), color);
  return *this;
}

MeshBuilder& MeshBuilder::grid(float size, int cells, Color color) {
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
  mesh_ = Mesh{};
  return m;
}

}  // namespace ballast
