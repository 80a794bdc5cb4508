#include "platform/sdl_gl/render/water_pass.h"

#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/scene_gather.h"

namespace ballast::render {

namespace {
// The swell moves the vertices; shorter waves only bend the normals. Lengths in world units.
const char* const kWavesGlsl = R"(
const int kSwells = 3;
const vec2 kSwellDir[kSwells] = vec2[](vec2(0.8, 0.6), vec2(-0.4, 0.92), vec2(0.96, -0.28));
const float kSwellLength[kSwells] = float[](31.0, 19.0, 11.0);
const float kSwellHeight[kSwells] = float[](0.05, 0.03, 0.015);
const int kRipples = 3;
const vec2 kRippleDir[kRipples] = vec2[](vec2(0.6, 0.8), vec2(-0.83, 0.55), vec2(0.2, -0.98));
const float kRippleLength[kRipples] = float[](5.3, 3.1, 1.7);
const float kRippleHeight[kRipples] = float[](0.05, 0.025, 0.014);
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
// A cosine good to 2 %: a cubic on a triangle wave, smooth at its crests, a fraction of the real one's cost per
// pixel; the ripples only tilt the light, and no eye tells their shape from a true cosine's.
float rippleCos(float a) {
  float t = 1.0 - 4.0 * abs(fract(a * 0.15915494) - 0.5);
  return t * (0.5 * t * t - 1.5);
}
vec2 rippleSlope(vec2 p, float t) {
  vec2 g = vec2(0.0);
  for (int i = 0; i < kRipples; ++i) {
    float k = 6.2831853 / kRippleLength[i];
    g += kRippleDir[i] * (kRippleHeight[i] * k * rippleCos(phase(kRippleDir[i], kRippleLength[i], p, t)));
  }
  return g;
}
)";

const char* const kVertex = R"(
uniform float uDeepSun;
out vec3 vWorld;
out vec2 vSwellSlope;
// the fog and how much the ripples show change slowly with distance: worked out at the corners
out float vFog;
out float vDetail;
// the sea's own colour lit by the sky and a share of the sun: the same for the whole surface
flat out vec3 vDeep;
flat out float vAlpha;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  // the swell fades out where the sea's cells grow too wide to carry it
  float eyeDistance = distance(world.xyz, uEye);
  // and it lies down right around the eye, so a crest never swallows a periscope or a camera near the water
  float near = (1.0 - smoothstep(40.0, 120.0, eyeDistance)) * smoothstep(1.5, 6.0, eyeDistance);
  // the long swell bends slowly enough to take its slope from the vertices
  world.y += swell(world.xz, uTime, vSwellSlope) * near;
  vSwellSlope *= near;
  vWorld = world.xyz;
  // ripples shimmer at a distance: let them fade
  vDetail = 1.0 - smoothstep(15.0, 150.0, eyeDistance);
  vFog = fogFactor(eyeDistance);
  vec4 color = aColor * uTint;
  vDeep = color.rgb * (uAmbient + uSunRadiance * uDeepSun);
  vAlpha = color.a;
  gl_Position = uViewProj * world;
}
)";

const char* const kFragment = R"(
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
in vec3 vWorld;
in vec2 vSwellSlope;
in float vFog;
in float vDetail;
flat in vec3 vDeep;
flat in float vAlpha;
out vec4 fragColor;
// The sky seen along a direction, as its horizon-to-zenith shading: ripples blur the clouds away.
vec3 skyAlong(float up) { return mix(uSkyHorizon, uSkyZenith, sqrt(clamp(up, 0.0, 1.0))); }
void main() {
  vec3 toEye = uEye - vWorld;
  float invDist = inversesqrt(dot(toEye, toEye));
  vec3 v = toEye * invDist;
  vec2 slope = vSwellSlope + rippleSlope(vWorld.xz, uTime) * vDetail;
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
#ifdef FROM_BELOW
  n = -n;
#endif
  float facing = max(dot(n, v), 0.0);
  float grazing = 1.0 - facing;
  float grazing2 = grazing * grazing;
  float fresnel = 0.02 + 0.98 * grazing2 * grazing2 * grazing;
  vec3 deep = vDeep;
#ifdef FROM_BELOW
  // from below the sky shows through a bright window overhead whose rim trembles with the ripples; outside it
  // the surface mirrors the deep. Where the ripples lie flat they gather the daylight into a drifting net.
  float window = smoothstep(0.55, 0.8, facing);
  float net = 1.0 - smoothstep(0.02, 0.12, length(slope));
  vec3 daylight = uAmbient + uSunRadiance;
  vec3 color = mix(deep, skyAlong(abs(v.y)) * daylight, window) + daylight * (0.35 * net);
  // the daylight coming down carries further through the water than the light things throw back; the thick
  // fog under water falls off too steeply for the corners to carry it
  fragColor = vec4(applyFog(color, 0.5 / invDist), 1.0);
#else
  vec3 color = mix(deep, skyAlong(abs(reflect(-v, n).y)), fresnel);
  // the sun's glitter: the 256th power by squaring, far cheaper than pow
  float glint = max(dot(n, normalize(uTowardSun + v)), 0.0);
  for (int i = 0; i < 8; ++i) glint *= glint;
  // screened over the sea: it brightens toward the sun's colour but never clips into a white, fringed blot
  vec3 sparkle = min(uSunRadiance * (glint * 1.6), vec3(1.0));
  color = color + (vec3(1.0) - color) * sparkle;
  fragColor = vec4(mix(uFogColor, color, vFog), mix(vAlpha, 1.0, fresnel));
#endif
}
)";
}  // namespace

bool WaterPass::init(bool gles, std::string& error) {
  const char* const sides[2] = {"", "#define FROM_BELOW\n"};
  for (int i = 0; i < 2; ++i) {
    Side& side = sides_[i];
    if (!side.program.build(gles, "water", {sides[i], kCommonGlsl, kFogGlsl, kMeshVertexInputsGlsl, kWavesGlsl, kVertex},
                            {sides[i], kCommonGlsl, kFogGlsl, kWavesGlsl, kFragment}, error))
      return false;
    side.common.locate(side.program);
    side.model.locate(side.program);
    side.zenith = side.program.uniform("uSkyZenith");
    side.horizon = side.program.uniform("uSkyHorizon");
    side.deepSun = side.program.uniform("uDeepSun");
  }
  return true;
}

void WaterPass::draw(const std::vector<VisibleMesh>& water, const FrameView& view, const FrameLighting& light,
                     const SkyLook& sky) {
  for (int i = 0; i < 2; ++i) {
    // the surfaces seen from above, then those seen from below
    batch_.clear();
    for (const VisibleMesh& m : water)
      if ((view.eye.y < m.draw->model[3].y) == (i == 1)) batch_.push_back(m);
    if (batch_.empty()) continue;
    const Side& side = sides_[i];
    side.program.use();
    side.common.set(view, light);
    gl::Uniform3f(side.zenith, sky.zenith.x, sky.zenith.y, sky.zenith.z);
    gl::Uniform3f(side.horizon, sky.horizon.x, sky.horizon.y, sky.horizon.z);
    gl::Uniform1f(side.deepSun, kSeaDeepSun);
    drawMeshes(batch_, side.model);
  }
}

}  // namespace ballast::render
