#pragma once

#include <string>
#include <vector>

#include "platform/sdl_gl/render/frame_uniforms.h"
#include "platform/sdl_gl/render/shader_program.h"

namespace ballast::render {

struct GpuMesh;
struct MeshDraw;

// A mesh that survived culling, with its distance from the eye for ordering see-through ones.
struct VisibleMesh {
  const MeshDraw* draw = nullptr;
  const GpuMesh* gpu = nullptr;
  float distance = 0;
};

// Sets a mesh's model matrix, normal matrix, tint and unlit flag on the program in use.
struct ModelUniforms {
  int model = -1, normalMatrix = -1, tint = -1, unlit = -1;
  void locate(const ShaderProgram& p);
  void set(const VisibleMesh& m) const;
};

// Draws each mesh with its own model uniforms on the program in use.
void drawMeshes(const std::vector<VisibleMesh>& meshes, const ModelUniforms& uniforms);

// Between these depths under the surface the sea closes over what lies beneath, seen from above: a deep sea bed
// must not show its facets through an otherwise even sea, while a hull at periscope depth still shows.
inline constexpr float kSeenBeneathFrom = 2, kSeenBeneathTo = 5;

// Draws meshes: vertex colour × tint, lit by the sun and the ambient light, fogged; below the sea
// surface they take the sea's colour with depth.
class MeshPass {
 public:
  bool init(bool gles, std::string& error);
  // Draws the meshes in the order given with the blend state already set.
  void draw(const std::vector<VisibleMesh>& meshes, const FrameView& view, const FrameLighting& light) const;

 private:
  ShaderProgram program_;
  CommonUniforms common_;
  ModelUniforms model_;
  int waterLevel_ = -1, seaLit_ = -1, rimLight_ = -1, markBeneath_ = -1, hiddenBelow_ = -1;
  bool clipsHidden_ = false;
};

// The vertex inputs and model uniforms of every mesh shader.
extern const char* const kMeshVertexInputsGlsl;

}  // namespace ballast::render
