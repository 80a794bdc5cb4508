#include "platform/sdl_gl/render/frame_uniforms.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include <glm/gtc/type_ptr.hpp>

#include "platform/environment.h"
#include "platform/light.h"
#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/scene_gather.h"
#include "platform/sdl_gl/render/shader_program.h"
#include "platform/sdl_gl/render/sky_looks.h"

namespace ballast::render {

namespace {
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
// At night the scene never falls below this ambient light, and the edges of things catch a moonlit rim
// that fades in as the light (ambient and half the sun) drops between these two brightnesses.
constexpr Vec3 kNightAmbientFloor{0.13f, 0.14f, 0.19f};
constexpr Vec3 kMoonRim{0.42f, 0.5f, 0.66f};
constexpr float kDuskLight = 0.6f, kNightLight = 0.3f;
float brightness(Vec3 c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }
// Wave and cloud phases repeat after this long so floats keep their precision.
constexpr double kTimeWrap = 3600.0;
}  // namespace

const char* const kCommonGlsl = R"(
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uTowardSun;
uniform vec3 uSunRadiance;
uniform vec3 uAmbient;
uniform float uTime;
)";

FrameLighting makeLighting(const RenderSettings& s, const SceneItems& items, double gameTime) {
  FrameLighting l;
  if (items.sun) {
    l.towardSun = -items.sunForward;
    l.sunColor = rgb(items.sun->color);
    l.sunRadiance = l.sunColor * items.sun->intensity;
  }
  l.ambient = rgb(s.ambient) * skyLook(static_cast<int>(s.skybox)).ambient;
  // deep under water the light fails as it does at night, and the same floor and rim keep a hull readable
  const Vec3 filter = rgb(s.lightFilter);
  l.ambient *= filter;
  l.sunRadiance *= filter;
  const float light = brightness(l.ambient + l.sunRadiance * 0.5f);
  const float night = std::clamp((kDuskLight - light) / (kDuskLight - kNightLight), 0.0f, 1.0f);
  l.rimLight = kMoonRim * night;
  l.ambient = glm::max(l.ambient, kNightAmbientFloor * night);
  l.fogColor = rgb(s.fogColor);
  l.fogDensity = s.fogDensity;
  const bool fogged = s.fog && (!items.camera || items.camera->fog);
  l.fogMode = !fogged ? 0 : s.fogMode == FogMode::Exponential ? 1 : 2;
  l.time = static_cast<float>(std::fmod(gameTime, kTimeWrap));
  return l;
}

void CommonUniforms::locate(const ShaderProgram& p) {
  viewProjection = p.uniform("uViewProj");
  eye = p.uniform("uEye");
  towardSun = p.uniform("uTowardSun");
  sunRadiance = p.uniform("uSunRadiance");
  ambient = p.uniform("uAmbient");
  fogColor = p.uniform("uFogColor");
  fogDensity = p.uniform("uFogDensity");
  fogSquared = p.uniform("uFogSquared");
  time = p.uniform("uTime");
}

void CommonUniforms::set(const FrameView& v, const FrameLighting& l) const {
  gl::UniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(v.viewProjection));
  gl::Uniform3f(eye, v.eye.x, v.eye.y, v.eye.z);
  gl::Uniform3f(towardSun, l.towardSun.x, l.towardSun.y, l.towardSun.z);
  gl::Uniform3f(sunRadiance, l.sunRadiance.x, l.sunRadiance.y, l.sunRadiance.z);
  gl::Uniform3f(ambient, l.ambient.x, l.ambient.y, l.ambient.z);
  gl::Uniform3f(fogColor, l.fogColor.x, l.fogColor.y, l.fogColor.z);
  gl::Uniform1f(fogDensity, l.fogMode == 0 ? 0.0f : l.fogDensity);
  gl::Uniform1f(fogSquared, l.fogMode == 2 ? 1.0f : 0.0f);
  gl::Uniform1f(time, l.time);
}

}  // namespace ballast::render
