/*
 * Draws the sea as a level plane seen through a grid laid over the screen, not from the water
 * meshes' own triangles. Each mesh gives its height, extent and colour, and the vertex shader
 * sends the grid's corners down their rays onto the plane. There it works out the light and how
 * that light changes with the surface's tilt, and the pixel shader adds the ripples from those few
 * values. The same source makes two programs, for an eye above the surface and for one below; both
 * must be built before the first draw.
 */
#include "platform/sdl_gl/render/water_pass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/mesh.h"
#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/mesh_cache.h"
#include "platform/sdl_gl/render/scene_gather.h"

namespace ballast::render {

namespace {
// The sea's far edge lies this share of the way to the far clip, so its last corners are never clipped away.
constexpr float kReachOfFar = 0.98f;

// The sea is one colour: its mesh's first corner's, times the renderer's tint.
Color seaColour(const MeshRenderer& r) {
  // Without a mesh or corner colours, the default Color{} takes the tint instead. Alpha is
  // multiplied too and becomes how much the sea covers when seen from above: 0.7 looking straight
  // down on level water gives 0.7 + 0.3 * 0.02 = 0.706, rising toward 1 at a grazing angle.
  const Color base = r.mesh && !r.mesh->colors.empty() ? r.mesh->colors.front() : Color{};
  return {base.r * r.tint.r, base.g * r.tint.g, base.b * r.tint.b, base.a * r.tint.a};
}

// The waves only tilt the light of a level surface: the long swell at the grid's corners, the short ripples per
// pixel. Lengths in world units.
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
// The swell's slope at a point (height change per unit of x and z).
vec2 swellSlope(vec2 p, float t) {
  vec2 slope = vec2(0.0);
  for (int i = 0; i < kSwells; ++i) {
    float k = 6.2831853 / kSwellLength[i];
    slope += kSwellDir[i] * (kSwellHeight[i] * k * cos(phase(kSwellDir[i], kSwellLength[i], p, t)));
  }
  return slope;
}
)";

// The corners of the screen grid go down their rays onto the surface, and the light of the sea is worked out
// there. The ripples are too fine for the corners: each pixel adds them, through how the corners' light changes
// with the surface's tilt (a few multiply-adds, where working out the light per pixel costs many times that).
const char* const kVertex = R"(
layout(location = 0) in vec2 aPixel;
uniform mat4 uInvViewProj;
uniform vec2 uPixelToClip;
uniform float uPlaneY;
// the sea's square (least x, least z, most x, most z) and how far off a corner may lie
uniform vec4 uBounds;
uniform float uReach;
uniform vec4 uSeaColor;
uniform float uDeepSun;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
// the light and see-through of the sea here, fog and all
out vec4 vBase;
// each ripple's place in its cycle, how strongly it tilts the light here, and which way the light then changes
out vec3 vCycle;
out vec3 vWeight;
out vec3 vTilt;

// Where the ray through a point of the screen meets the surface, and whether it does there; a ray that misses
// it, or meets it past the reach or outside the sea's square, ends on the edge of either.
vec3 onSurface(vec2 clip, out bool onRay) {
  vec4 a = uInvViewProj * vec4(clip, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(clip, 0.0, 1.0);
  vec3 origin = a.xyz / a.w;
  vec3 dir = b.xyz / b.w - origin;
  float rise = uPlaneY - origin.y;
  onRay = rise * dir.y > 0.0;
  vec2 p = origin.xz + dir.xz * (onRay ? rise / dir.y : 0.0);
  if (!onRay || distance(p, uEye.xz) > uReach) {
    onRay = false;
    p = uEye.xz + (length(dir.xz) > 1e-6 ? normalize(dir.xz) : vec2(0.0, 1.0)) * uReach;
  }
  vec2 inside = clamp(p, uBounds.xy, uBounds.zw);
  onRay = onRay && inside == p;
  return vec3(inside.x, uPlaneY, inside.y);
}
// The sky seen along a direction, as its horizon-to-zenith shading: ripples blur the clouds away.
vec3 skyAlong(float up) { return mix(uSkyHorizon, uSkyZenith, sqrt(clamp(up, 0.0, 1.0))); }

// The surface's upward normal where it has that slope.
vec3 slopeNormal(vec2 slope) { return normalize(vec3(-slope.x, 1.0, -slope.y)); }
// How steeply ripple i tilts the surface at its steepest.
float rippleTilt(int i) { return kRippleHeight[i] * 6.2831853 / kRippleLength[i]; }

// The sea's light toward the eye (v) where its surface has that slope, through that much fog (the share that
// still shows), and in alpha how much it covers; the sun's glitter aside.
vec4 seaLight(vec2 slope, vec3 v, float fog) {
  vec3 n = slopeNormal(slope);
#ifdef FROM_BELOW
  n = -n;
#endif
  float facing = max(dot(n, v), 0.0);
  float grazing = 1.0 - facing;
  float grazing2 = grazing * grazing;
  float fresnel = 0.02 + 0.98 * grazing2 * grazing2 * grazing;
  vec3 deep = uSeaColor.rgb * (uAmbient + uSunRadiance * uDeepSun);
#ifdef FROM_BELOW
  // from below the sky shows through a bright window overhead whose rim trembles with the ripples; outside it
  // the surface mirrors the deep. Where the ripples lie flat they gather the daylight into a drifting net.
  float window = smoothstep(0.55, 0.8, facing);
  float net = 1.0 - smoothstep(0.02, 0.12, length(slope));
  vec3 daylight = uAmbient + uSunRadiance;
  vec3 color = mix(deep, skyAlong(abs(v.y)) * daylight, window) + daylight * (0.35 * net);
  return vec4(mix(uFogColor, color, fog), 1.0);
#else
  vec3 color = mix(deep, skyAlong(abs(reflect(-v, n).y)), fresnel);
  return vec4(mix(uFogColor, color, fog), mix(uSeaColor.a, 1.0, fresnel));
#endif
}

void main() {
  vec2 clip = aPixel * uPixelToClip - 1.0;
  bool onRay;
  vec3 world = onSurface(clip, onRay);
  float eyeDistance = distance(world, uEye);
  // the long swell only tilts the light, and lies down far off where it would shimmer
  vec2 slope = swellSlope(world.xz, uTime) * (1.0 - smoothstep(40.0, 120.0, eyeDistance));
  vec3 toEye = uEye - world;
  float dist = length(toEye);
  vec3 v = toEye / dist;
#ifdef FROM_BELOW
  // the daylight coming down carries further through the water than the light things throw back
  float fog = fogFactor(0.5 * dist);
#else
  float fog = fogFactor(dist);
#endif
  // ripples shimmer at a distance: let them fade
  float detail = 1.0 - smoothstep(15.0, 150.0, eyeDistance);
  for (int i = 0; i < kRipples; ++i)
    vCycle[i] = phase(kRippleDir[i], kRippleLength[i], world.xz, uTime) * 0.15915494;
  vBase = seaLight(slope, v, fog);
  const float kStep = 0.02;
  vec3 alongX = (seaLight(slope + vec2(kStep, 0.0), v, fog).rgb - vBase.rgb) / kStep;
  vec3 alongZ = (seaLight(slope + vec2(0.0, kStep), v, fog).rgb - vBase.rgb) / kStep;
  // the light changes mostly one way whatever the ripple's heading: keep that way, turned to brighten so it never
  // flips (and fades through nothing) between neighbouring corners, and each ripple's share along it
  vec3 way = alongX * sign(dot(alongX, vec3(1.0))) + alongZ * sign(dot(alongZ, vec3(1.0)));
  float size = length(way);
  vTilt = size > 1e-5 ? way / size : vec3(0.0);
  for (int i = 0; i < kRipples; ++i) {
    vWeight[i] = rippleTilt(i) * detail * dot(alongX * kRippleDir[i].x + alongZ * kRippleDir[i].y, vTilt);
  }
#ifndef FROM_BELOW
  // the sun's glitter, widened by the ripples' tilts (half their spread: the eye still picks out the brightest)
  // and as bright in all as a sharp one; it stays at the corners, where a pixel's ripple would tear it into blots
  float roughness = 1.0 / 256.0;
  for (int i = 0; i < kRipples; ++i) roughness += 0.25 * rippleTilt(i) * rippleTilt(i);
  float sharpness = 1.0 / roughness;
  vec3 n = slopeNormal(slope);
  float glint = pow(max(dot(n, normalize(uTowardSun + v)), 0.0), sharpness) * (sharpness / 256.0);
  // screened over the sea: it brightens toward the sun's colour but never clips into a white, fringed blot
  vec3 sparkle = min(uSunRadiance * (glint * 1.6), vec3(1.0)) * fog;
  vBase.rgb += (vec3(1.0) - vBase.rgb) * sparkle;
#endif
  gl_Position = uViewProj * vec4(world, 1.0);
  // a corner on its own ray stays exactly on its pixel corner, so the cells keep to the pixel blocks
  if (onRay) gl_Position.xy = clip * gl_Position.w;
}
)";

const char* const kFragment = R"(
in vec4 vBase;
in vec3 vCycle;
in vec3 vWeight;
in vec3 vTilt;
out vec4 fragColor;
void main() {
  // a cosine good to 2 %: a cubic on a triangle wave, a fraction of the real one's cost
  vec3 t = 1.0 - 4.0 * abs(fract(vCycle) - 0.5);
  vec3 ripple = t * (0.5 * t * t - 1.5);
  fragColor = vec4(vBase.rgb + vTilt * dot(vWeight, ripple), vBase.a);
}
)";
}  // namespace

// Stops at the first program that fails, which can leave a side unbuilt, so draw must not follow a
// false.
bool WaterPass::init(bool gles, std::string& error) {
  // Index 0 is the view from above and 1 from below, the order draw picks by. The define goes
  // ahead of kVertex, which tests it, and so does kWavesGlsl, whose functions kVertex calls. The
  // fragment shader is the same for both: the sides differ in what the corners work out.
  const char* const sides[2] = {"", "#define FROM_BELOW\n"};
  for (int i = 0; i < 2; ++i) {
    Side& side = sides_[i];
    if (!side.program.build(gles, "water", {sides[i], kCommonGlsl, kFogGlsl, kWavesGlsl, kVertex},
                            {kFragment}, error))
      return false;
    // Locations belong to one linked program, so each side looks up its own even though the names
    // are the same.
    side.common.locate(side.program);
    const ShaderProgram& p = side.program;
    side.invViewProj = p.uniform("uInvViewProj");
    side.pixelToClip = p.uniform("uPixelToClip");
    side.planeY = p.uniform("uPlaneY");
    side.bounds = p.uniform("uBounds");
    side.reach = p.uniform("uReach");
    side.seaColor = p.uniform("uSeaColor");
    side.zenith = p.uniform("uSkyZenith");
    side.horizon = p.uniform("uSkyHorizon");
    side.deepSun = p.uniform("uDeepSun");
  }
  return true;
}

// Sets the program and uniforms anew for each mesh, since height, extent, colour and even the side
// can differ between them.
void WaterPass::draw(const std::vector<VisibleMesh>& water, const FrameView& view, const FrameLighting& light,
                     const SkyLook& sky) {
  grid_.fit(view.width, view.height);
  // Depends on the view alone, so the meshes share it. The shader unprojects each corner at clip
  // depths -1 and 0 to get its ray.
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  for (const VisibleMesh& m : water) {
    const glm::mat4& model = m.draw->model;
    // The level is the model's upward shift alone (column 3 holds the translation): a sea moved to
    // y = -2 is drawn at -2, whatever heights its mesh has.
    const float planeY = model[3].y;
    const SeaGrid::Rows rows = SeaGrid::rows(seaSpan(view, planeY), view.height);
    // With no rows to draw, the mesh is skipped before any program is bound.
    if (rows.count == 0) continue;
    // An eye exactly at the level counts as above.
    const Side& side = sides_[view.eye.y < planeY ? 1 : 0];
    side.program.use();
    side.common.set(view, light);
    gl::UniformMatrix4fv(side.invViewProj, 1, GL_FALSE, glm::value_ptr(inverse));
    // Grid corners are in pixels: at width 1280, pixel 320 becomes 320 * 2 / 1280 - 1 = -0.5.
    gl::Uniform2f(side.pixelToClip, 2.0f / static_cast<float>(view.width), 2.0f / static_cast<float>(view.height));
    gl::Uniform1f(side.planeY, planeY);
    // the square the sea's own mesh spans, moved and scaled as it is
    const Vec3 lo(model * glm::vec4(m.gpu->boxMin, 1)), hi(model * glm::vec4(m.gpu->boxMax, 1));
    // A negative scale swaps the corners: x from -50 to 50 scaled by -2 gives 100 and -100, and
    // the shader's clamp needs the smaller first. Two opposite corners are enough as long as the
    // model only moves and scales.
    const Vec3 least = glm::min(lo, hi), most = glm::max(lo, hi);
    gl::Uniform4f(side.bounds, least.x, least.z, most.x, most.z);
    // Corners whose rays miss the surface or meet it farther off are set this far from the eye,
    // then clamped to the square: a far clip of 1000 gives 980.
    gl::Uniform1f(side.reach, view.farClip * kReachOfFar);
    const Color c = seaColour(*m.draw->renderer);
    gl::Uniform4f(side.seaColor, c.r, c.g, c.b, c.a);
    // The reflected sky goes from horizon to zenith by the square root of the direction's height,
    // so 0.25 up is already halfway between the two colours.
    gl::Uniform3f(side.zenith, sky.zenith.x, sky.zenith.y, sky.zenith.z);
    gl::Uniform3f(side.horizon, sky.horizon.x, sky.horizon.y, sky.horizon.z);
    // Weighs the sun in the deep colour: with ambient 0.3 and sun 1, the sea colour is multiplied
    // by 0.3 + 1 * 0.6 = 0.9.
    gl::Uniform1f(side.deepSun, kSeaDeepSun);
    grid_.draw(rows);
  }
}

}  // namespace ballast::render
