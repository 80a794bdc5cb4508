#pragma once

#include <functional>
#include <memory>

#include "platform/mesh.h"

namespace ballast {

// Builds low-poly meshes from simple solids, in the mesh's own frame: flat-shaded solids with hard edges, and
// smooth surfaces for round hulls.
class MeshBuilder {
 public:
  // A box with full side lengths, turned by a rotation about its centre.
  MeshBuilder& box(Vec3 center, Vec3 size, Color color, Quat rotation = Quat(1, 0, 0, 0));
  // A cylinder along the local z axis from z0 to z1, optionally tapering to radius1.
  MeshBuilder& cylinderZ(Vec3 center, float radius0, float radius1, float z0, float z1, int segments, Color color);
  // A cylinder along the local y axis from y0 to y1.
  MeshBuilder& cylinderY(Vec3 center, float radius, float y0, float y1, int segments, Color color);
  // A smooth surface at(u, v) over u, v in 0..1 on a grid of cellsU by cellsV, with shared corners and normals
  // taken from the shape itself, so two surfaces meeting along an edge shade as one. It faces the side that
  // cross(d at/du, d at/dv) points to.
  MeshBuilder& surface(int cellsU, int cellsV, const std::function<Vec3(float u, float v)>& at, Color color);
  // A round rod from a to b (rails, stays, guards).
  MeshBuilder& rod(Vec3 a, Vec3 b, float radius, int segments, Color color);
  // A flat grid of quads in the x-z plane, centred on the origin, facing up.
  MeshBuilder& grid(float size, int cells, Color color);
  // One flat triangle; corners clockwise seen from the side it faces.
  MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  // One flat quad of two triangles; corners clockwise seen from the side it faces.
  MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  // The finished mesh.
  std::shared_ptr<Mesh> build();

 private:
  Mesh mesh_;
};

}  // namespace ballast
