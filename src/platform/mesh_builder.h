#pragma once

#include <functional>
#include <memory>

#include "platform/mesh.h"

namespace ballast {

// Builds low-poly flat-shaded meshes from simple solids, in the mesh's own frame.
class MeshBuilder {
 public:
  // A box with full side lengths, turned by a rotation about its centre.
  MeshBuilder& box(Vec3 center, Vec3 size, Color color, Quat rotation = Quat(1, 0, 0, 0));
  // A cylinder along the local z axis from z0 to z1, optionally tapering to radius1.
  MeshBuilder& cylinderZ(Vec3 center, float radius0, float radius1, float z0, float z1, int segments, Color color);
  // A cylinder along the local y axis from y0 to y1.
  MeshBuilder& cylinderY(Vec3 center, float radius, float y0, float y1, int segments, Color color);
  // A body of revolution about z: radius and height scale given by profile(t) for t from 0 (stern) to 1 (bow).
  MeshBuilder& loftZ(float z0, float z1, int rings, int segments, float widthScale, float heightScale,
                     const std::function<float(float)>& profile, Color color, Vec3 offset = Vec3(0.0f));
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
