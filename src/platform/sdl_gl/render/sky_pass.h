#pragma once

#include <string>

#include "platform/sdl_gl/render/frame_uniforms.h"
#include "platform/sdl_gl/render/shader_program.h"

namespace ballast::render {

// The sky: a cube map painted from the sky material and the sun, drawn behind everything, unfogged.
class SkyPass {
 public:
  SkyPass() = default;
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();
  bool init(bool gles, std::string& error);
  // Paints the cube map again when the sky material or the sun moved, leaving the default framebuffer bound.
  void prepare(int skyIndex, const FrameLighting& light, int screenWidth, int screenHeight);
  // Draws the sky over the whole screen.
  void draw(const FrameView& view, const FrameLighting& light) const;
  // The painted cube map, which the water reflects.
  unsigned cubeMap() const { return cube_; }

 private:
  void bake(int skyIndex, Vec3 towardSun);
  ShaderProgram bakeProgram_, drawProgram_;
  unsigned cube_ = 0, fbo_ = 0, vao_ = 0;
  int bakedIndex_ = -1;
  Vec3 bakedSun_{0.0f};
  // bake uniforms
  int uFace_ = -1, uFaceSize_ = -1, uZenith_ = -1, uHorizon_ = -1, uBelow_ = -1, uGlow_ = -1, uGlowTight_ = -1;
  int uCover_ = -1, uCloudLit_ = -1, uCloudShade_ = -1, uCloudScale_ = -1, uStretch_ = -1;
  int uAurora_ = -1, uAuroraLow_ = -1, uAuroraHigh_ = -1, uBakeSun_ = -1;
  // draw uniforms
  int uRayBasis_ = -1, uSun_ = -1, uSunColor_ = -1, uDisc_ = -1, uStars_ = -1, uCube_ = -1;
  int disc_ = 0;
  float stars_ = 0;
};

}  // namespace ballast::render
