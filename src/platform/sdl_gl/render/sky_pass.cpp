#include "platform/sdl_gl/render/sky_pass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/sky_looks.h"

namespace ballast::render {

namespace {
// Texels along a cube face: twice magnified at a 60° view on a 1080-pixel screen.
constexpr int kFaceSize = 512;
// The sun may wander this far (cosine) before the sky is painted again.
constexpr float kSunMoveCos = 0.9998f;

const char* const kFullScreenVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kNoiseGlsl = R"(
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
float fbm(vec2 p) {
  float v = 0.0, a = 0.5;
  for (int i = 0; i < 5; ++i) {
    v += a * noise(p);
    p = p * 2.03 + vec2(17.0, 9.0);
    a *= 0.5;
  }
  return v;
}
)";

const char* const kBakeFragment = R"(
uniform int uFace;
uniform float uFaceSize;
uniform vec3 uZenith, uHorizon, uBelow, uGlow;
uniform float uGlowTightness;
uniform float uCloudCover, uCloudScale, uCloudStretch;
uniform vec3 uCloudLit, uCloudShade;
uniform float uAurora;
uniform vec3 uAuroraLow, uAuroraHigh;
uniform vec3 uTowardSun;
out vec4 fragColor;

// GL's cube face layout: the direction through texel (s, t) of each face.
vec3 faceDirection(vec2 st) {
  if (uFace == 0) return vec3(1.0, -st.y, -st.x);
  if (uFace == 1) return vec3(-1.0, -st.y, st.x);
  if (uFace == 2) return vec3(st.x, 1.0, st.y);
  if (uFace == 3) return vec3(st.x, -1.0, -st.y);
  if (uFace == 4) return vec3(st.x, -st.y, 1.0);
  return vec3(-st.x, -st.y, -1.0);
}

vec3 aurora(vec3 d, float up) {
  float az = atan(d.x, d.z);
  float h = asin(up) - (0.28 + 0.09 * sin(az * 2.0 + 1.3) + 0.04 * sin(az * 5.0 + 0.4));
  float curtain = h > 0.0 ? exp(-h * 5.0) : exp(h * 45.0);
  float rays = 0.35 + 0.65 * fbm(vec2(az * 14.0, h * 1.5));
  float folds = smoothstep(0.15, 0.85, 0.5 + 0.5 * sin(az * 3.0 + 0.8 * sin(az * 7.0)));
  vec3 color = mix(uAuroraLow, uAuroraHigh, clamp(h * 2.5, 0.0, 1.0));
  return color * curtain * rays * folds * uAurora * 0.7 * smoothstep(0.0, 0.12, up);
}

void main() {
  vec2 st = gl_FragCoord.xy / uFaceSize * 2.0 - 1.0;
  vec3 d = normalize(faceDirection(st));
  float up = d.y;
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.45));
  float sunCos = max(dot(d, uTowardSun), 0.0);
  float lowSky = 1.0 - clamp(up * 3.0, 0.0, 1.0);
  vec3 glow = uGlow * (pow(sunCos, uGlowTightness) + 0.35 * sunCos * sunCos * lowSky);
  sky += glow;
  float starsSeen = 1.0;
  if (up > 0.0) {
    if (uAurora > 0.0) sky += aurora(d, up);
    if (uCloudCover > 0.0) {
      vec2 p = d.xz / (up + 0.08) * uCloudScale;
      p.x /= 1.0 + uCloudStretch * 5.0;
      float n = fbm(p + vec2(3.7, 1.1));
      float edge = 0.95 - 0.7 * uCloudCover;
      float density = smoothstep(edge - 0.1, edge + 0.15, n) * smoothstep(0.0, 0.1, up);
      float towardSun = fbm(p + vec2(3.7, 1.1) + uTowardSun.xz * 0.2);
      float lit = clamp(0.55 + (n - towardSun) * 5.0, 0.0, 1.0);
      vec3 cloud = mix(uCloudShade, uCloudLit, lit) + glow * 0.6;
      cloud = mix(cloud, uHorizon, exp(-up * 8.0) * 0.6);
      sky = mix(sky, cloud, density);
      starsSeen = 1.0 - density;
    }
  } else {
    sky = mix(uHorizon, uBelow, smoothstep(0.0, 0.2, -up));
    starsSeen = 0.0;
  }
  fragColor = vec4(sky, starsSeen);
}
)";

const char* const kDrawFragment = R"(
uniform samplerCube uSky;
uniform mat3 uRayBasis;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform int uDisc;
uniform float uStars;
in vec2 vNdc;
out vec4 fragColor;
float hash3(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
  vec3 d = normalize(uRayBasis * vec3(vNdc, 1.0));
  // the painted faces are magnified on screen: no derivatives needed
  vec4 sky = textureLod(uSky, d, 0.0);
  vec3 c = sky.rgb;
  if (uStars > 0.0 && d.y > 0.0) {
    vec3 cell = floor(d * 420.0);
    float h = hash3(cell);
    float star = step(1.0 - 0.012 * uStars, h) * (0.35 + 0.65 * hash3(cell + 7.0));
    c += vec3(star) * sky.a * smoothstep(0.02, 0.2, d.y);
  }
  float s = dot(d, uTowardSun);
  if (uDisc == 1) {
    c = mix(c, mix(uSunColor, vec3(1.0), 0.6) * 1.6, smoothstep(0.99985, 0.99990, s));
  } else if (uDisc == 2) {
    c = mix(c, vec3(0.86, 0.88, 0.94) * sky.a + c, smoothstep(0.99970, 0.99978, s));
  }
  fragColor = vec4(c, 1.0);
}
)";

void setColor(int location, Vec3 c) { gl::Uniform3f(location, c.x, c.y, c.z); }
}  // namespace

SkyPass::~SkyPass() {
  if (cube_) gl::DeleteTextures(1, &cube_);
  if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

bool SkyPass::init(bool gles, std::string& error) {
  if (!bakeProgram_.build(gles, "sky paint", {kFullScreenVertex}, {kNoiseGlsl, kBakeFragment}, error)) return false;
  if (!drawProgram_.build(gles, "sky", {kFullScreenVertex}, {kDrawFragment}, error)) return false;
  const ShaderProgram& b = bakeProgram_;
  uFace_ = b.uniform("uFace");
  uFaceSize_ = b.uniform("uFaceSize");
  uZenith_ = b.uniform("uZenith");
  uHorizon_ = b.uniform("uHorizon");
  uBelow_ = b.uniform("uBelow");
  uGlow_ = b.uniform("uGlow");
  uGlowTight_ = b.uniform("uGlowTightness");
  uCover_ = b.uniform("uCloudCover");
  uCloudLit_ = b.uniform("uCloudLit");
  uCloudShade_ = b.uniform("uCloudShade");
  uCloudScale_ = b.uniform("uCloudScale");
  uStretch_ = b.uniform("uCloudStretch");
  uAurora_ = b.uniform("uAurora");
  uAuroraLow_ = b.uniform("uAuroraLow");
  uAuroraHigh_ = b.uniform("uAuroraHigh");
  uBakeSun_ = b.uniform("uTowardSun");
  const ShaderProgram& d = drawProgram_;
  uRayBasis_ = d.uniform("uRayBasis");
  uSun_ = d.uniform("uTowardSun");
  uSunColor_ = d.uniform("uSunColor");
  uDisc_ = d.uniform("uDisc");
  uStars_ = d.uniform("uStars");
  uCube_ = d.uniform("uSky");

  gl::GenVertexArrays(1, &vao_);
  gl::GenFramebuffers(1, &fbo_);
  gl::GenTextures(1, &cube_);
  gl::BindTexture(GL_TEXTURE_CUBE_MAP, cube_);
  for (int face = 0; face < 6; ++face)
    gl::TexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, kFaceSize, kFaceSize, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
  // one level only: the sky is soft, and the sky and the sea read the same painting
  gl::TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  // Filtering across cube faces is left off on desktop GL: software GL takes a very slow path for it,
  // and the faces, painted from exact directions, meet closely enough without it.
  return true;
}

void SkyPass::prepare(int skyIndex, const FrameLighting& light, int screenWidth, int screenHeight) {
  const SkyLook& look = skyLook(skyIndex);
  disc_ = static_cast<int>(look.disc);
  stars_ = look.stars;
  if (skyIndex == bakedIndex_ && glm::dot(bakedSun_, light.towardSun) > kSunMoveCos) return;
  bake(skyIndex, light.towardSun);
  gl::Viewport(0, 0, screenWidth, screenHeight);
}

void SkyPass::bake(int skyIndex, Vec3 towardSun) {
  const SkyLook& look = skyLook(skyIndex);
  bakedIndex_ = skyIndex;
  bakedSun_ = towardSun;
  bakeProgram_.use();
  gl::Uniform1f(uFaceSize_, static_cast<float>(kFaceSize));
  setColor(uZenith_, look.zenith);
  setColor(uHorizon_, look.horizon);
  setColor(uBelow_, look.belowHorizon);
  setColor(uGlow_, look.glow);
  gl::Uniform1f(uGlowTight_, look.glowTightness);
  gl::Uniform1f(uCover_, look.cloudCover);
  setColor(uCloudLit_, look.cloudLit);
  setColor(uCloudShade_, look.cloudShade);
  gl::Uniform1f(uCloudScale_, look.cloudScale);
  gl::Uniform1f(uStretch_, look.cloudStretch);
  gl::Uniform1f(uAurora_, look.aurora);
  setColor(uAuroraLow_, look.auroraLow);
  setColor(uAuroraHigh_, look.auroraHigh);
  setColor(uBakeSun_, towardSun);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl::Viewport(0, 0, kFaceSize, kFaceSize);
  // the painting replaces every texel: its alpha says where stars show, not how to blend
  gl::Disable(GL_BLEND);
  gl::Disable(GL_DEPTH_TEST);
  gl::BindVertexArray(vao_);
  for (int face = 0; face < 6; ++face) {
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube_, 0);
    gl::Uniform1i(uFace_, face);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SkyPass::draw(const FrameView& view, const FrameLighting& light) const {
  drawProgram_.use();
  gl::UniformMatrix3fv(uRayBasis_, 1, GL_FALSE, glm::value_ptr(view.rayBasis));
  setColor(uSun_, light.towardSun);
  setColor(uSunColor_, light.sunColor);
  gl::Uniform1i(uDisc_, disc_);
  gl::Uniform1f(uStars_, stars_);
  gl::Uniform1i(uCube_, 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_CUBE_MAP, cube_);
  gl::BindVertexArray(vao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
}

}  // namespace ballast::render
