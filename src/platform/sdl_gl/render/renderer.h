#pragma once

#include <string>
#include <vector>

#include "platform/sdl_gl/render/billboard_pass.h"
#include "platform/sdl_gl/render/mesh_cache.h"
#include "platform/sdl_gl/render/mesh_pass.h"
#include "platform/sdl_gl/render/particle_sim.h"
#include "platform/sdl_gl/render/scene_gather.h"
#include "platform/sdl_gl/render/sky_pass.h"
#include "platform/sdl_gl/render/ui_pass.h"
#include "platform/sdl_gl/render/water_pass.h"

namespace ballast {
class Scene;
}

namespace ballast::render {

// Draws the scene state: sky, meshes, water, particles, lines, then the interface on top.
class Renderer {
 public:
  // Builds every pass for the current context (GL 3.3 core or GLES 3.0); false with the reason.
  // With an alpha channel in the frame the sea lets what lies beneath it show through.
  bool init(bool gles, bool frameAlpha, std::string& error);
  // Draws a frame into the bound framebuffer, moving particles on by effectSeconds of game time;
  // the frame-time overlay goes on top when given.
  void draw(Scene& scene, int width, int height, float effectSeconds, const FrameOverlay* overlay = nullptr);
  // Forgets everything cached from a scene that was replaced.
  void forgetScene();

 private:
  // Sky, meshes, water, particles and lines into the frame.
  void drawWorld(Scene& scene, int width, int height, float effectSeconds);
  void cull(const FrameView& view);
  // The height and colour of the sea in view, for what lies below it.
  void seaUnder(FrameLighting& light) const;
  // Whether the eye is below a water surface of the scene.
  bool eyeUnderWater(const FrameView& view) const;
  SkyPass sky_;
  MeshPass meshes_;
  WaterPass water_;
  BillboardPass billboards_;
  UiPass ui_;
  MeshCache cache_;
  ParticleSimulator particles_;
  SceneItems items_;
  std::vector<VisibleMesh> opaque_, translucent_, waterMeshes_;
  bool waterSeeThrough_ = false;
  bool frameAlpha_ = false;
  std::vector<BillboardVertex> quads_;
  long long frame_ = 0;
};

}  // namespace ballast::render
