#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"

namespace ballast {

// Triangles with per-vertex normals and colours, made in code.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  // Bumped when the data changes, so the renderer uploads it again.
  uint64_t revision = 1;
};

// Draws a mesh at its object's placement, tinted.
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  std::string_view className() const override { return "MeshRenderer"; }
  std::shared_ptr<const Mesh> mesh;
  Color tint{1, 1, 1, 1};
  bool visible = true;
  // Drawn without lighting (glows, markers).
  bool unlit = false;
};

}  // namespace ballast
