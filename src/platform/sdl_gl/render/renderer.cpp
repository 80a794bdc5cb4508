#include "platform/sdl_gl/render/renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/mesh.h"
#include "platform/scene.h"
#include "platform/sdl_gl/render/blend_modes.h"
#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/line_geometry.h"
#include "platform/sdl_gl/render/sky_looks.h"

namespace ballast::render {

namespace {
// GPU copies of meshes gone from the scene are freed this often (frames).
constexpr long long kCollectEvery = 300;

float largestScale(const glm::mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}
}  // namespace

bool Renderer::init(bool gles, bool frameAlpha, std::string& error) {
  frameAlpha_ = frameAlpha;
  return sky_.init(gles, error) && meshes_.init(gles, error) && water_.init(gles, error) &&
         billboards_.init(gles, error) && ui_.init(gles, error);
}

void Renderer::forgetScene() {
  cache_.clear();
  particles_.clear();
  items_.clear();
}

void Renderer::cull(const FrameView& view) {
  opaque_.clear();
  translucent_.clear();
  waterMeshes_.clear();
  waterSeeThrough_ = false;
  for (const MeshDraw& d : items_.meshes) {
    const GpuMesh* g = cache_.get(d.renderer->mesh, frame_);
    if (!g) continue;
    const Vec3 center(d.model * glm::vec4(g->center, 1.0f));
    const float radius = g->radius * largestScale(d.model);
    if (!view.sees(center, radius)) continue;
    const VisibleMesh v{&d, g, glm::length(center - view.eye)};
    const bool seeThrough = g->translucent || d.renderer->tint.a < 1;
    if (d.water) {
      waterMeshes_.push_back(v);
      waterSeeThrough_ = waterSeeThrough_ || seeThrough;
    } else {
      (seeThrough ? translucent_ : opaque_).push_back(v);
    }
  }
  // near things first, so the depth test spares the pixels of whatever they hide
  std::sort(opaque_.begin(), opaque_.end(),
            [](const VisibleMesh& a, const VisibleMesh& b) { return a.distance < b.distance; });
  std::sort(translucent_.begin(), translucent_.end(),
            [](const VisibleMesh& a, const VisibleMesh& b) { return a.distance > b.distance; });
}

void Renderer::seaUnder(FrameLighting& light) const {
  for (const VisibleMesh& w : waterMeshes_) {
    const Mesh& m = *w.draw->renderer->mesh;
    const Color c = m.colors.empty() ? Color{} : m.colors.front();
    const Color& t = w.draw->renderer->tint;
    light.waterLevel = w.draw->model[3].y;
    light.seaColor = Vec3(c.r * t.r, c.g * t.g, c.b * t.b);
    return;
  }
}

bool Renderer::eyeUnderWater(const FrameView& view) const {
  for (const MeshDraw& d : items_.meshes)
    if (d.water && view.eye.y < d.model[3].y) return true;
  return false;
}

void Renderer::draw(Scene& scene, int width, int height, float effectSeconds, const FrameOverlay* overlay) {
  ++frame_;
  ui_.layout(scene, height, overlay);
  gl::Viewport(0, 0, width, height);
  if (ui_.coversScreen(width, height)) {  // a screen such as the menu hides the world: none of it is drawn
    gl::DepthMask(GL_TRUE);
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    drawWorld(scene, width, height, effectSeconds);
  }
  gl::Disable(GL_DEPTH_TEST);
  blendOver();
  ui_.draw(width, height, overlay != nullptr);
  gl::DepthMask(GL_TRUE);
  if (frame_ % kCollectEvery == 0) cache_.collect(frame_);
}

void Renderer::drawWorld(Scene& scene, int width, int height, float effectSeconds) {
  gatherScene(scene.root(), items_);
  const FrameView view = items_.camera ? makeFrameView(*items_.camera, width, height) : defaultFrameView(width, height);
  FrameLighting light = makeLighting(scene.render(), items_, scene.time().time);
  sky_.prepare(static_cast<int>(scene.render().skybox), light, width, height);

  gl::DepthMask(GL_TRUE);
  // under the sky's lowest edge the frame shows haze; under the sea surface the fog hides the sky as well
  const SkyLook& look = skyLook(static_cast<int>(scene.render().skybox));
  const bool underwater = light.fogMode != 0 && eyeUnderWater(view);
  const Vec3 clear = underwater ? light.fogColor : look.belowHorizon;
  cull(view);
  // from above, what stands under the surface leaves in the frame's alpha how much the water above it
  // covers it; everything else keeps 1, where the water stays as opaque as ever
  const bool opaqueSeaBelow = !underwater && !waterSeeThrough_ && !waterMeshes_.empty();
  const bool showBeneath = frameAlpha_ && opaqueSeaBelow;
  if (!underwater) seaUnder(light);
  light.markBeneath = showBeneath;
  // from above, an opaque sea covers all beneath it, or all beneath the depth it closes over when it shows some
  if (opaqueSeaBelow) light.hiddenBelow = light.waterLevel - (showBeneath ? kSeenBeneathTo : 0.0f);
  gl::ClearColor(clear.x, clear.y, clear.z, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_DEPTH_TEST);
  ui_.holdOut(width, height);  // what the interface hides costs the world nothing
  gl::DepthFunc(GL_LEQUAL);

  meshes_.draw(opaque_, view, light);
  // blending costs a read of every pixel behind: only for a sea that lets the deep show through
  if (waterSeeThrough_ || showBeneath) gl::Enable(GL_BLEND);
  if (showBeneath) blendByFrameAlpha();
  else blendOver();
  water_.draw(waterMeshes_, view, light, look);
  // the sky goes where nothing stands in front of it, so covered sky costs nothing
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_BLEND);
  if (!underwater) sky_.draw(view, light);
  // see-through things blend by their own alpha and leave the frame's as it is
  gl::Enable(GL_BLEND);
  blendOver();
  FrameLighting seeThrough = light;
  seeThrough.markBeneath = false;
  seeThrough.hiddenBelow = FrameLighting::kNoWater;
  meshes_.draw(translucent_, view, seeThrough);

  particles_.update(items_.particles, effectSeconds);
  quads_.clear();
  particles_.buildQuads(view, quads_);
  for (const LineDraw& l : items_.lines) buildLineRibbon(l, view, quads_);
  blendPremultiplied();
  billboards_.draw(quads_, view, light);
}

}  // namespace ballast::render
