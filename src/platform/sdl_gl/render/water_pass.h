#pragma once

#include <string>
#include <vector>

#include "platform/sdl_gl/render/mesh_pass.h"

namespace ballast::render {

// Draws the sea surface: rolling swell, wave normals, sky reflection and sun glitter; seen from either side.
class WaterPass {
 public:
  bool init(bool gles, std::string& error);
  // Draws the water meshes, reflecting the sky cube map.
  void draw(const std::vector<VisibleMesh>& water, const FrameView& view, const FrameLighting& light,
            unsigned skyCube) const;

 private:
  ShaderProgram program_;
  CommonUniforms common_;
  ModelUniforms model_;
  int sky_ = -1;
};

}  // namespace ballast::render
