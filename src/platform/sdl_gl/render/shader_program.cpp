/*
 * Builds GL programs from lists of source pieces, so one shader body serves desktop GL and GLES.
 * build() compiles the vertex stage, then the fragment stage, links both and keeps the program's
 * id; use() and uniform() work on that id, so they need a build() that returned true. The
 * destructor deletes the program and so needs the GL context still current.
 */
#include "platform/sdl_gl/render/shader_program.h"

#include <vector>

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
constexpr const char* kDesktopHeader = "#version 330 core\n";
constexpr const char* kGlesHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Returns 0 on failure, with the log in error. The version line goes in first because GLSL allows
// only comments and blanks before it, so a piece may itself start with a #define.
unsigned compile(GLenum stage, bool gles, std::initializer_list<const char*> pieces, const char* name,
                 std::string& error) {
  std::vector<const char*> sources;
  sources.push_back(gles ? kGlesHeader : kDesktopHeader);
  sources.insert(sources.end(), pieces.begin(), pieces.end());
  const unsigned s = gl::CreateShader(stage);
  gl::ShaderSource(s, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  char log[2048] = {};
  gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
  error = std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log;
  gl::DeleteShader(s);
  return 0;
}
}  // namespace

// With density 0.01 at distance 50, d is 0.5: the plain fog keeps exp(-0.5), about 0.61 of the
// colour, the squared one exp(-0.25), about 0.78.
const char* const kFogGlsl = R"(
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogSquared;
// How much of a colour this far off still shows through the fog. Without branches: a software GL would work out
// both sides of one anyway. Smooth enough with distance to be worked out at the vertices.
float fogFactor(float distance) {
  float d = uFogDensity * distance;
  return exp(-mix(d, d * d, uFogSquared));
}
vec3 applyFog(vec3 color, float distance) { return mix(uFogColor, color, fogFactor(distance)); }
)";

ShaderProgram::~ShaderProgram() {
  if (id_) gl::DeleteProgram(id_);
}

bool ShaderProgram::build(bool gles, const char* name, std::initializer_list<const char*> vertex,
                          std::initializer_list<const char*> fragment, std::string& error) {
  const unsigned vs = compile(GL_VERTEX_SHADER, gles, vertex, name, error);
  if (!vs) return false;
  const unsigned fs = compile(GL_FRAGMENT_SHADER, gles, fragment, name, error);
  if (!fs) {
    gl::DeleteShader(vs);
    return false;
  }
  id_ = gl::CreateProgram();
  gl::AttachShader(id_, vs);
  gl::AttachShader(id_, fs);
  gl::LinkProgram(id_);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
  error = std::string(name) + " program: " + log;
  gl::DeleteProgram(id_);
  // Zero keeps the destructor from deleting the program again.
  id_ = 0;
  return false;
}

void ShaderProgram::use() const { gl::UseProgram(id_); }

int ShaderProgram::uniform(const char* name) const { return gl::GetUniformLocation(id_, name); }

}  // namespace ballast::render
