#pragma once

#include <string>

#include "platform/sdl_gl/render/frame_uniforms.h"
#include "platform/sdl_gl/render/shader_program.h"

namespace ballast::render {

// The sky: a picture painted from the sky material and the sun, hung on a dome behind everything, unfogged.
class SkyPass {
 public:
  SkyPass() = default;
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();
  bool init(bool gles, std::string& error);
  // Paints the picture again when the sky material or the sun moved, leaving the default framebuffer bound.
  void prepare(int skyIndex, const FrameLighting& light, int screenWidth, int screenHeight);
  // Draws the sky wherever nothing was drawn yet, from a little below the horizon up.
  void draw(const FrameView& view, const FrameLighting& light) const;

 private:
  void bake(int skyIndex, Vec3 towardSun);
  // A program that draws the picture (on the dome, or the disc over it), with its uniforms.
  struct DrawProgram {
    ShaderProgram program;
    int skyViewProj = -1, sun = -1, sunColor = -1, stars = -1, picture = -1, lowest = -1;
    // Finds the uniforms once the program is built (those it lacks stay -1, and setting them does nothing).
    void locate();
  };
  // Puts a drawing program to use with the view's and the light's uniforms.
  void use(const DrawProgram& d, const FrameView& view, const FrameLighting& light) const;
  ShaderProgram bakeProgram_;
  DrawProgram draw_[2];   // without stars, with them
  DrawProgram discs_[2];  // the sun's, the moon's
  unsigned picture_ = 0, fbo_ = 0, paintVao_ = 0, domeVao_ = 0, domeVbo_ = 0, domeIbo_ = 0;
  int domeIndexCount_ = 0;
  int bakedIndex_ = -1;
  Vec3 bakedSun_{0.0f};
  // bake uniforms
  int uPictureSize_ = -1, uLowest_ = -1, uZenith_ = -1, uHorizon_ = -1, uBelow_ = -1, uGlow_ = -1, uGlowTight_ = -1;
  int uCover_ = -1, uCloudLit_ = -1, uCloudShade_ = -1, uCloudScale_ = -1, uStretch_ = -1;
  int uAurora_ = -1, uAuroraLow_ = -1, uAuroraHigh_ = -1, uBakeSun_ = -1;
  int disc_ = 0;
  float stars_ = 0;
};

}  // namespace ballast::render
