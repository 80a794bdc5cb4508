/*
 * Draws meshes with sunlight, fog and the sea's tint, lighting both sides at the vertices and
 * choosing between them per pixel. init() assembles the shader and looks up its uniforms once;
 * draw() binds the program, sets what holds for the whole list and hands it to drawMeshes(), which
 * sets each object's uniforms through ModelUniforms::set(). Those two work with whichever program
 * the caller has bound, provided locate() was run on that same program. The alpha written is
 * either the surface's own or a measure of how strongly the sea covers it, as light.markBeneath
 * chooses.
 */
#include "platform/sdl_gl/render/mesh_pass.h"

#include <cstdio>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/mesh.h"
#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/mesh_cache.h"
#include "platform/sdl_gl/render/scene_gather.h"
#include "platform/sdl_gl/render/water_pass.h"

namespace ballast::render {

// The location numbers must match the inputs that MeshCache::upload() describes: 0 position, 1
// normal, 2 colour, the last arriving as bytes scaled to 0 to 1.
const char* const kMeshVertexInputsGlsl = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
)";

namespace {
// Light, fog and how much shows through the surface change slowly across a face: they are worked out at the
// corners. Only what must follow the pixel stays per pixel: which side of the face is seen and the depth.
const char* const kVertex = R"(
uniform float uUnlit;
uniform float uWaterLevel;
uniform vec3 uRimLight;
#ifdef CLIP_HIDDEN
uniform float uHiddenBelow;
#endif
// how far under the sea's surface: linear across a face, so the corners carry it exactly
out float vBelow;
// the colour lit on the side the normal points to and on the other side
out vec3 vLitFront;
out vec3 vLitBack;
out float vAlpha;
out float vFog;
// how much of it shows through the surface on its way to the eye, from the look alone: most when looked
// into from near by, nothing when the surface is skimmed or far off (the sea then mirrors the sky)
out float vSeenThrough;
vec3 lightSide(vec3 albedo, vec3 n, vec3 v) {
  float diffuse = max(dot(n, uTowardSun), 0.0);
  // the edges turned away from the eye catch the night's rim light
  float edge = 1.0 - max(dot(n, v), 0.0);
  vec3 lit = albedo * (uAmbient + uSunRadiance * diffuse) + uRimLight * (edge * edge * edge);
  return mix(lit, albedo, uUnlit);
}
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vBelow = uWaterLevel - world.y;
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 color = aColor * uTint;
  vec3 toEye = uEye - world.xyz;
  float invDist = inversesqrt(dot(toEye, toEye));
  float dist = 1.0 / invDist;
  vec3 v = toEye * invDist;
  vLitFront = lightSide(color.rgb, n, v);
  vLitBack = lightSide(color.rgb, -n, v);
  vAlpha = color.a;
  vFog = fogFactor(dist);
  float grazing = 1.0 - abs(v.y);
  float g2 = grazing * grazing;
  float surfaceDistance = dist * clamp((uEye.y - uWaterLevel) / max(toEye.y, 1e-3), 0.0, 1.0);
  vSeenThrough = max(mix(0.3, 1.0, 0.02 + 0.98 * g2 * g2 * grazing), smoothstep(25.0, 120.0, surfaceDistance));
  gl_Position = uViewProj * world;
#ifdef CLIP_HIDDEN
  // what the sea hides entirely from an eye above it is cut away before it costs a pixel
  gl_ClipDistance[0] = world.y - uHiddenBelow;
#endif
}
)";

// The sea's colour takes over with depth: one unit down it makes up about 42% (1 - exp(-0.55)),
// four units down about 89%, and above the surface none, as below is held at 0. With uMarkBeneath
// at 1 the alpha is 1 for what stands above the sea, and for what lies beneath it rises to 1 by
// the depth kSeenBeneathTo. With uMarkBeneath at 0 it is the vertex alpha.
const char* const kFragment = R"(
uniform vec3 uSeaLit;
uniform float uMarkBeneath;
// How fast what lies under the surface takes the sea's colour, per world unit of depth.
const float kSeaAbsorption = 0.55;
in float vBelow;
in vec3 vLitFront;
in vec3 vLitBack;
in float vAlpha;
in float vFog;
in float vSeenThrough;
out vec4 fragColor;
void main() {
  // thin parts are seen from both sides: light the side that faces the eye. The faces were wound to agree with
  // their normals when the mesh was uploaded, so the rasteriser's own facing says which side that is; a smoothed
  // normal leaning away at a grazing look (a hillside seen over its crest) must not turn the face dark.
  vec3 color = gl_FrontFacing ? vLitFront : vLitBack;
  float below = max(vBelow, 0.0);
  color = mix(color, uSeaLit, 1.0 - exp(-below * kSeaAbsorption));
  float opacity = max(vSeenThrough, smoothstep(kSeenBeneathFrom, kSeenBeneathTo, below));
  fragColor = vec4(mix(uFogColor, color, vFog), mix(vAlpha, below > 0.0 ? opacity : 1.0, uMarkBeneath));
}
)";
}  // namespace

// Run this again if the program is rebuilt, as uniform locations belong to one linked program.
void ModelUniforms::locate(const ShaderProgram& p) {
  model = p.uniform("uModel");
  normalMatrix = p.uniform("uNormalMatrix");
  tint = p.uniform("uTint");
  unlit = p.uniform("uUnlit");
}

void ModelUniforms::set(const VisibleMesh& m) const {
  const glm::mat4& world = m.draw->model;
  // The model matrix itself would tilt normals under uneven scale. With x doubled, the normal
  // (1,1,0) becomes (0.5,1,0) here, still square to the stretched surface direction (2,-1,0); the
  // shader brings it back to length 1.
  const glm::mat3 normals = glm::inverseTranspose(glm::mat3(world));
  gl::UniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(world));
  gl::UniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
  const Color& t = m.draw->renderer->tint;
  gl::Uniform4f(tint, t.r, t.g, t.b, t.a);
  gl::Uniform1f(unlit, m.draw->renderer->unlit ? 1.0f : 0.0f);
}

void drawMeshes(const std::vector<VisibleMesh>& meshes, const ModelUniforms& uniforms) {
  for (const VisibleMesh& m : meshes) {
    uniforms.set(m);
    // the view turns the game's left-handed world into GL's right-handed one, which winds every face the other
    // way round on screen; a mirrored object turns it back
    gl::FrontFace(glm::determinant(glm::mat3(m.draw->model)) < 0 ? GL_CCW : GL_CW);
    gl::BindVertexArray(m.gpu->vao);
    // The null pointer means an offset of 0 into the index buffer recorded in the bound vertex
    // array.
    gl::DrawElements(GL_TRIANGLES, m.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  // Counter-clockwise is GL's default; keeping the last mesh's choice would swap front and back
  // for whatever is drawn next.
  gl::FrontFace(GL_CCW);
  gl::BindVertexArray(0);
}

bool MeshPass::init(bool gles, std::string& error) {
  // GLSL ES 3.00 has no clip distances: there the hidden depths are drawn and then covered
  clipsHidden_ = !gles;
  char seenBeneath[128];
  // The C++ constants are written into the shader's text so both sides share one value, to three
  // decimals.
  std::snprintf(seenBeneath, sizeof seenBeneath, "const float kSeenBeneathFrom = %.3f, kSeenBeneathTo = %.3f;\n",
                kSeenBeneathFrom, kSeenBeneathTo);
  if (!program_.build(gles, "mesh",
                      {clipsHidden_ ? "#define CLIP_HIDDEN\n" : "", kCommonGlsl, kFogGlsl, kMeshVertexInputsGlsl, kVertex},
                      {kCommonGlsl, kFogGlsl, seenBeneath, kFragment}, error))
    return false;
  common_.locate(program_);
  model_.locate(program_);
  waterLevel_ = program_.uniform("uWaterLevel");
  seaLit_ = program_.uniform("uSeaLit");
  rimLight_ = program_.uniform("uRimLight");
  markBeneath_ = program_.uniform("uMarkBeneath");
  hiddenBelow_ = program_.uniform("uHiddenBelow");
  return true;
}

void MeshPass::draw(const std::vector<VisibleMesh>& meshes, const FrameView& view, const FrameLighting& light) const {
  if (meshes.empty()) return;
  program_.use();
  common_.set(view, light);
  gl::Uniform1f(waterLevel_, light.waterLevel);
  // the sea's deep colour as the water draws it, lit once here rather than for every pixel
  const Vec3 sea = light.seaColor * (light.ambient + light.sunRadiance * kSeaDeepSun);
  gl::Uniform3f(seaLit_, sea.x, sea.y, sea.z);
  gl::Uniform3f(rimLight_, light.rimLight.x, light.rimLight.y, light.rimLight.z);
  gl::Uniform1f(markBeneath_, light.markBeneath ? 1.0f : 0.0f);
  // A level at kNoWater leaves nothing to cut, so clipping stays off. With a level of -8, a vertex
  // at y = -10 gets a clip distance of -2 and is cut away, while one at y = -5 gets 3 and stays.
  const bool clip = clipsHidden_ && light.hiddenBelow > FrameLighting::kNoWater;
  if (clip) {
    gl::Uniform1f(hiddenBelow_, light.hiddenBelow);
    gl::Enable(GL_CLIP_DISTANCE0);
  }
  drawMeshes(meshes, model_);
  // Left on, this would make clipping undefined for a later shader that writes no clip distance.
  if (clip) gl::Disable(GL_CLIP_DISTANCE0);
}

}  // namespace ballast::render
