/*
 * Paints a sky look into a texture and shows it on a dome, with the sun or moon as a separate
 * square on top. init() comes first and once, then prepare() before draw() in a frame: prepare()
 * repaints the texture if it is out of date and stores the disc and star settings that draw()
 * reads. The paint shader, domeCorners() and the disc's vertex shader share one mapping, heading
 * across and elevation from kLowestElevation to the zenith upward, and must change together. Stars
 * and disc are worked out on screen, while the texture's alpha tells where clouds hide them.
 */
#include "platform/sdl_gl/render/sky_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/sdl_gl/render/blend_modes.h"
#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/sky_looks.h"

namespace ballast::render {

namespace {
// The sky picture: all around by 2048 texels, from kLowestElevation up to the zenith by 512.
constexpr int kPictureWidth = 2048, kPictureHeight = 512;
// How far below the horizon the sky reaches; under it the frame keeps the haze it was cleared with.
constexpr float kLowestElevation = -12.0f * kDeg2Rad;
// The dome the picture is hung on: segments around, rings from the lowest elevation to the zenith.
constexpr int kDomeSegments = 64, kDomeRings = 16;
constexpr float kPi = 3.14159265f;
// The sun may wander this far (cosine) before the sky is painted again.
constexpr float kSunMoveCos = 0.9998f;

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3): one triangle that covers the whole
// target without a vertex buffer.
const char* const kPaintVertex = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Writing w as z makes the depth exactly 1 after the divide. That equals a depth buffer cleared to
// 1, so a depth test has to accept equal values or the sky vanishes.
const char* const kDomeVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aUv;
uniform mat4 uSkyViewProj;
out vec3 vDirection;
out vec2 vUv;
void main() {
  vDirection = aDirection;
  vUv = aUv;
  // on the far plane, so anything already drawn stays in front
  gl_Position = (uSkyViewProj * vec4(aDirection, 1.0)).xyww;
}
)";

// noise() blends hashed values at the four corners of a unit cell. fbm() adds five layers weighted
// 0.5 down to 0.03125, so its result stays below 0.97; the cloud thresholds in the paint shader
// are set against that range.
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

// Clouds lie on a flat layer: dividing d.xz by the height crowds them toward the horizon, and the
// added 0.08 keeps the divisor off zero. Cover 0.45 gives an edge of 0.635, so density rises from
// noise 0.535 to 0.785. A second sample toward the sun lights the side where the cloud thins out.
// The aurora is sharp below and soft above: 0.1 radians over its lower edge 0.61 of the light is
// left, 0.1 under it about 0.01.
const char* const kBakeFragment = R"(
uniform vec2 uPictureSize;
uniform float uLowest;
uniform vec3 uZenith, uHorizon, uBelow, uGlow;
uniform float uGlowTightness;
uniform float uCloudCover, uCloudScale, uCloudStretch;
uniform vec3 uCloudLit, uCloudShade;
uniform float uAurora;
uniform vec3 uAuroraLow, uAuroraHigh;
uniform vec3 uTowardSun;
out vec4 fragColor;

// The direction of a picture texel: across is the heading from north clockwise, up the elevation.
vec3 pictureDirection(vec2 uv) {
  float heading = uv.x * 6.2831853;
  float elevation = mix(uLowest, 1.5707963, uv.y);
  return vec3(sin(heading) * cos(elevation), sin(elevation), cos(heading) * cos(elevation));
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
  vec3 d = pictureDirection(gl_FragCoord.xy / uPictureSize);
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

// The view direction is cut into cells 1/420 wide, and a cell holds a star when its hash passes 1
// - 0.012 * uStars, so 1.2% of them at full strength. A second hash sets the brightness between
// 0.35 and 1. The cells depend on direction alone, so stars keep their place in the sky as the
// view turns, and they fade out toward the horizon.
const char* const kDrawFragment = R"(
uniform sampler2D uSky;
uniform float uStars;
in vec3 vDirection;
in vec2 vUv;
out vec4 fragColor;
float hash3(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
  // the picture is magnified on screen: no derivatives needed
  vec4 sky = textureLod(uSky, vUv, 0.0);
  vec3 c = sky.rgb;
#ifdef STARS
  vec3 d = normalize(vDirection);
  vec3 cell = floor(d * 420.0);
  float h = hash3(cell);
  float star = step(1.0 - 0.012 * uStars, h) * (0.35 + 0.65 * hash3(cell + 7.0));
  c += vec3(star) * sky.a * smoothstep(0.02, 0.2, d.y);
#endif
  fragColor = vec4(c, 1.0);
}
)";

// The sun's or the moon's disc: a small square of sky around it, drawn over the dome; the dome itself then costs
// no disc test on every pixel.
const char* const kDiscVertex = R"(
uniform mat4 uSkyViewProj;
uniform vec3 uTowardSun;
uniform float uLowest;
out vec3 vDirection;
out vec2 vUv;
// half the square's side, as a tangent: just past the moon's rim
const float kReach = 0.03;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 s = uTowardSun;
  vec3 across = normalize(cross(abs(s.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), s));
  vec3 d = s + (across * corner.x + cross(s, across) * corner.y) * kReach;
  vDirection = d;
  // the corner's place in the picture, on the same side of the picture's seam as the sun
  vec3 n = normalize(d);
  float sunHeading = atan(s.x, s.z);
  float heading = sunHeading + mod(atan(n.x, n.z) - sunHeading + 9.424778, 6.2831853) - 3.1415927;
  vUv = vec2(heading / 6.2831853, (asin(n.y) - uLowest) / (1.5707963 - uLowest));
  gl_Position = (uSkyViewProj * vec4(d, 1.0)).xyww;
}
)";

// The limits are cosines of the angle from the centre: the sun fades out between about 0.81 and
// 0.99 degrees, the moon between 1.20 and 1.40. The moon's rim, 0.0245 as a tangent, must stay
// inside kReach (0.03) or the square cuts it off. In premultiplied blending the moon's alpha of 0
// adds its light to the sky, while the sun's alpha covers what is behind it.
const char* const kDiscFragment = R"(
uniform sampler2D uSky;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
in vec3 vDirection;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float s = dot(normalize(vDirection), uTowardSun);
#ifdef MOON
  // the moon shows where the stars do: clouds hide it
  float edge = smoothstep(0.99970, 0.99978, s);
  fragColor = vec4(vec3(0.86, 0.88, 0.94) * (textureLod(uSky, vUv, 0.0).a * edge), 0.0);
#else
  float edge = smoothstep(0.99985, 0.99990, s);
  fragColor = vec4(mix(uSunColor, vec3(1.0), 0.6) * (1.6 * edge), edge);
#endif
}
)";

void setColor(int location, Vec3 c) { gl::Uniform3f(location, c.x, c.y, c.z); }


// The dome's corners: a direction and its place in the sky picture, rings from the lowest elevation up.
std::vector<float> domeCorners() {
  // Makes 17 rings of 65 corners, five floats each.
  std::vector<float> vertices;
  for (int ring = 0; ring <= kDomeRings; ++ring) {
    const float v = static_cast<float>(ring) / kDomeRings;
    // Ring 0 sits at -12 degrees and ring 16 at 90, in steps of 6.375 degrees. It is the same
    // linear mapping as pictureDirection(), so the texture lands where it was painted.
    const float elevation = kLowestElevation + (kPi / 2 - kLowestElevation) * v;
    for (int seg = 0; seg <= kDomeSegments; ++seg) {  // the last column repeats the first at u = 1
      const float u = static_cast<float>(seg) / kDomeSegments;
      const float heading = u * 2 * kPi;
      vertices.insert(vertices.end(), {std::sin(heading) * std::cos(elevation), std::sin(elevation),
                                       std::cos(heading) * std::cos(elevation), u, v});
    }
  }
  return vertices;
}
}  // namespace

// Ids are still 0 if init() stopped at a shader, hence the checks. The GL context must still be
// current here.
SkyPass::~SkyPass() {
  if (picture_) gl::DeleteTextures(1, &picture_);
  if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
  if (paintVao_) gl::DeleteVertexArrays(1, &paintVao_);
  if (domeVao_) gl::DeleteVertexArrays(1, &domeVao_);
  if (domeVbo_) gl::DeleteBuffers(1, &domeVbo_);
  if (domeIbo_) gl::DeleteBuffers(1, &domeIbo_);
}

// Stops at the first program that fails, with its log in error. The GL objects are made only after
// all the shaders have built.
bool SkyPass::init(bool gles, std::string& error) {
  if (!bakeProgram_.build(gles, "sky paint", {kPaintVertex}, {kNoiseGlsl, kBakeFragment}, error)) return false;
  // a software GL works out both sides of a branch on every pixel: skies without stars get a program without them
  const char* const stars[2] = {"", "#define STARS\n"};
  // The index has to match the choice in draw(): 1 is the program with stars.
  for (int i = 0; i < 2; ++i) {
    DrawProgram& d = draw_[i];
    if (!d.program.build(gles, "sky", {kDomeVertex}, {stars[i], kDrawFragment}, error)) return false;
    d.locate();
  }
  // Here index 1 is the moon, again as draw() picks it.
  const char* const discs[2] = {"", "#define MOON\n"};
  for (int i = 0; i < 2; ++i) {
    DrawProgram& d = discs_[i];
    if (!d.program.build(gles, "sky disc", {kDiscVertex}, {discs[i], kDiscFragment}, error)) return false;
    d.locate();
  }
  const ShaderProgram& b = bakeProgram_;
  uPictureSize_ = b.uniform("uPictureSize");
  uLowest_ = b.uniform("uLowest");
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

  // Stays without attributes: the triangle and the disc take their corners from gl_VertexID, but a
  // core profile still wants a vertex array bound to draw.
  gl::GenVertexArrays(1, &paintVao_);
  gl::GenFramebuffers(1, &fbo_);
  gl::GenTextures(1, &picture_);
  gl::BindTexture(GL_TEXTURE_2D, picture_);
  // Only storage is reserved; the contents are undefined until bake() runs. The alpha channel is
  // needed for the star mask.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPictureWidth, kPictureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Repeats across because the disc's coordinates may pass 0 or 1 when the sun is near the seam at
  // north. Clamping upward keeps the zenith row from blending with the lowest one.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Uses the same segment and ring counts as domeCorners(), since the indices refer to its corner
  // order.
  const std::vector<uint32_t> indices = gl::gridIndices(kDomeSegments, kDomeRings);
  domeIndexCount_ = static_cast<int>(indices.size());
  gl::GenVertexArrays(1, &domeVao_);
  gl::GenBuffers(1, &domeVbo_);
  gl::GenBuffers(1, &domeIbo_);
  gl::uploadIndexed(domeVao_, domeVbo_, domeIbo_, domeCorners(), indices);
  // A corner takes 20 bytes: the direction at 0 and the picture coordinates at 12, matching
  // locations 0 and 1 in kDomeVertex.
  constexpr GLsizei stride = 5 * sizeof(float);
  gl::vertexAttribute(0, 3, GL_FLOAT, false, stride, 0);
  gl::vertexAttribute(1, 2, GL_FLOAT, false, stride, 3 * sizeof(float));
  gl::BindVertexArray(0);
  return true;
}

void SkyPass::prepare(int skyIndex, const FrameLighting& light, int screenWidth, int screenHeight) {
  const SkyLook& look = skyLook(skyIndex);
  // Set before the early return, as draw() needs them in frames without a repaint too.
  disc_ = static_cast<int>(look.disc);
  stars_ = look.stars;
  // For unit vectors 0.9998 is about 1.1 degrees. Smaller moves leave only the painted glow and
  // cloud light behind, since draw() places the disc by the current sun. On the first call
  // bakedSun_ is zero, the dot product is 0 and the picture gets painted.
  if (skyIndex == bakedIndex_ && glm::dot(bakedSun_, light.towardSun) > kSunMoveCos) return;
  bake(skyIndex, light.towardSun);
  // bake() leaves the viewport at the picture's size.
  gl::Viewport(0, 0, screenWidth, screenHeight);
}

// Leaves blending and the depth test off; prepare() restores only the viewport, so a later pass
// that needs either must turn it on.
void SkyPass::bake(int skyIndex, Vec3 towardSun) {
  const SkyLook& look = skyLook(skyIndex);
  bakedIndex_ = skyIndex;
  bakedSun_ = towardSun;
  bakeProgram_.use();
  gl::Uniform2f(uPictureSize_, static_cast<float>(kPictureWidth), static_cast<float>(kPictureHeight));
  gl::Uniform1f(uLowest_, kLowestElevation);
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
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  gl::Viewport(0, 0, kPictureWidth, kPictureHeight);
  // the painting replaces every texel: its alpha says where stars show, not how to blend
  gl::Disable(GL_BLEND);
  gl::Disable(GL_DEPTH_TEST);
  gl::BindVertexArray(paintVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  // Detaches the drawing from the picture before draw() samples it; reading a texture while
  // rendering into it is undefined in GL.
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SkyPass::draw(const FrameView& view, const FrameLighting& light) const {
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, picture_);
  // Must agree with the order in which init() built the two variants.
  const DrawProgram& d = draw_[stars_ > 0 ? 1 : 0];
  // Comes before the star uniform, because glUniform calls act on the current program.
  use(d, view, light);
  gl::Uniform1f(d.stars, stars_);
  gl::BindVertexArray(domeVao_);
  gl::DrawElements(GL_TRIANGLES, domeIndexCount_, GL_UNSIGNED_INT, nullptr);
  // the disc only where the dome is: a sun under the sky's lowest edge is set
  const float elevation = std::asin(std::clamp(light.towardSun.y, -1.0f, 1.0f));
  // The clamp above keeps asin from returning NaN when rounding pushes the y part just past 1. At
  // -12 degrees or lower no disc is drawn.
  if (disc_ != 0 && elevation > kLowestElevation) {
    use(discs_[disc_ == static_cast<int>(SkyDisc::Moon) ? 1 : 0], view, light);
    // Blending is on for the disc alone, whose soft rim has to mix with the dome already drawn.
    gl::Enable(GL_BLEND);
    blendPremultiplied();
    gl::BindVertexArray(paintVao_);
    // Vertices 0 to 3 become the corners (-1,-1), (1,-1), (-1,1) and (1,1), the order a strip
    // needs to fill the square.
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl::Disable(GL_BLEND);
  }
  gl::BindVertexArray(0);
}

void SkyPass::DrawProgram::locate() {
  skyViewProj = program.uniform("uSkyViewProj");
  sun = program.uniform("uTowardSun");
  sunColor = program.uniform("uSunColor");
  stars = program.uniform("uStars");
  picture = program.uniform("uSky");
  lowest = program.uniform("uLowest");
}

// Serves the dome and disc programs alike. Sampler 0 matches the texture unit draw() binds the
// picture to, and the lowest elevation must be the one bake() painted with, or the disc reads its
// star mask from the wrong height.
void SkyPass::use(const DrawProgram& d, const FrameView& view, const FrameLighting& light) const {
  d.program.use();
  gl::UniformMatrix4fv(d.skyViewProj, 1, GL_FALSE, glm::value_ptr(view.skyViewProjection));
  setColor(d.sun, light.towardSun);
  setColor(d.sunColor, light.sunColor);
  gl::Uniform1i(d.picture, 0);
  gl::Uniform1f(d.lowest, kLowestElevation);
}

}  // namespace ballast::render
