#pragma once

#include <string>
#include <vector>

#include "platform/sdl_gl/render/mesh_pass.h"
#include "platform/sdl_gl/render/sea_grid.h"
#include "platform/sdl_gl/render/sky_looks.h"

namespace ballast::render {

// How much of the sun's light the deep sea colour takes, as the water draws it (hulls below fade to it).
inline constexpr float kSeaDeepSun = 0.6f;

// Draws the sea surface over a grid of screen cells: rolling swell, ripples, the sky's shading reflected, sun
// glitter; seen from either side.
class WaterPass {
 public:
  bool init(bool gles, std::string& error);
  // Draws the water meshes under a sky of that look.
  void draw(const std::vector<VisibleMesh>& water, const FrameView& view, const FrameLighting& light,
            const SkyLook& sky);

 private:
  // One program for a surface seen from above and one for below: no branch in the pixel work.
  struct Side {
    ShaderProgram program;
    CommonUniforms common;
    int invViewProj = -1, pixelToClip = -1, planeY = -1, bounds = -1, reach = -1, seaColor = -1;
    int zenith = -1, horizon = -1, deepSun = -1;
  };
  Side sides_[2];
  SeaGrid grid_;
};

}  // namespace ballast::render
