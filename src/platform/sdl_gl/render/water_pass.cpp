#include "platform/sdl_gl/render/water_pass.h"

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// The swell moves the vertices; shorter waves only bend the normals. Lengths in world units.
const char* const kWavesGlsl = R"(
const int kSwells = 3;
const vec2 kSwellDir[kSwells] = vec2[](vec2(0.8, 0.6), vec2(-0.4, 0.92), vec2(0.96, -0.28));
const float kSwellLength[kSwells] = float[](31.0, 19.0, 11.0);
const float kSwellHeight[kSwells] = float[](0.05, 0.03, 0.015);
const int kRipples = 4;
const vec2 kRippleDir[kRipples] = vec2[](vec2(0.6, 0.8), vec2(-0.83, 0.55), vec2(0.2, -0.98), vec2(-0.5, -0.87));
const float kRippleLength[kRipples] = float[](5.3, 3.1, 1.9, 1.2);
const float kRippleHeight[kRipples] = float[](0.05, 0.025, 0.012, 0.007);
const float kGravity = 9.8;

float phase(vec2 dir, float len, vec2 p, float t) {
  float k = 6.2831853 / len;
  return dot(dir, p) * k - sqrt(kGravity * k) * t;
}
// The swell's height at a point and its slope (height change per unit of x and z).
float swell(vec2 p, float t, out vec2 slope) {
  float h = 0.0;
  slope = vec2(0.0);
  for (int i = 0; i < kSwells; ++i) {
    float k = 6.2831853 / kSwellLength[i];
    float a = phase(kSwellDir[i], kSwellLength[i], p, t);
    h += kSwellHeight[i] * sin(a);
    slope += kSwellDir[i] * (kSwellHeight[i] * k * cos(a));
  }
  return h;
}
vec2 rippleSlope(vec2 p, float t) {
  vec2 g = vec2(0.0);
  for (int i = 0; i < kRipples; ++i) {
    float k = 6.2831853 / kRippleLength[i];
    g += kRippleDir[i] * (kRippleHeight[i] * k * cos(phase(kRippleDir[i], kRippleLength[i], p, t)));
  }
  return g;
}
)";

const char* const kVertex = R"(
out vec3 vWorld;
out vec4 vColor;
out vec2 vSwellSlope;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  // far away the grid is too coarse for the swell: keep it flat there
  float near = 1.0 - smoothstep(40.0, 120.0, distance(world.xyz, uEye));
  // the long swell bends slowly enough to take its slope from the vertices
  world.y += swell(world.xz, uTime, vSwellSlope) * near;
  vSwellSlope *= near;
  vWorld = world.xyz;
  vColor = aColor * uTint;
  gl_Position = uViewProj * world;
}
)";

const char* const kFragment = R"(
uniform samplerCube uSky;
in vec3 vWorld;
in vec4 vColor;
in vec2 vSwellSlope;
out vec4 fragColor;
void main() {
  vec3 toEye = uEye - vWorld;
  float dist = length(toEye);
  vec3 v = toEye / dist;
  // ripples shimmer at a distance: let them fade
  float detail = 1.0 - smoothstep(15.0, 150.0, dist);
  vec2 slope = vSwellSlope + rippleSlope(vWorld.xz, uTime) * detail;
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
  bool below = uEye.y < vWorld.y;
  if (below) n = -n;
  float facing = max(dot(n, v), 0.0);
  float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);
  vec3 deep = vColor.rgb * (uAmbient + uSunRadiance * 0.6);
  vec3 color;
  float alpha = 1.0;
  if (!below) {
    vec3 r = reflect(-v, n);
    r.y = abs(r.y);
    vec3 sky = textureLod(uSky, r, 0.0).rgb;
    vec3 h = normalize(uTowardSun + v);
    float glitter = pow(max(dot(n, h), 0.0), 250.0) * 2.5;
    color = mix(deep, sky, fresnel) + uSunRadiance * glitter;
    alpha = mix(vColor.a, 1.0, fresnel);
  } else {
    // from below the sky shows only through a window overhead; outside it the surface mirrors the deep
    float window = smoothstep(0.62, 0.72, facing);
    vec3 sky = textureLod(uSky, vec3(-v.x, abs(v.y), -v.z), 0.0).rgb;
    color = mix(deep * 0.7, sky * 0.8 + deep * 0.2, window);
  }
  fragColor = vec4(applyFog(color, dist), alpha);
}
)";
}  // namespace

bool WaterPass::init(bool gles, std::string& error) {
  if (!program_.build(gles, "water", {kCommonGlsl, kMeshVertexInputsGlsl, kWavesGlsl, kVertex},
                      {kCommonGlsl, kFogGlsl, kWavesGlsl, kFragment}, error))
    return false;
  common_.locate(program_);
  model_.locate(program_);
  sky_ = program_.uniform("uSky");
  return true;
}

void WaterPass::draw(const std::vector<VisibleMesh>& water, const FrameView& view, const FrameLighting& light,
                     unsigned skyCube) const {
  if (water.empty()) return;
  program_.use();
  common_.set(view, light);
  gl::Uniform1i(sky_, 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_CUBE_MAP, skyCube);
  drawMeshes(water, model_);
}

}  // namespace ballast::render
