#pragma once

#include <initializer_list>
#include <string>

namespace ballast::render {

// A linked GL program whose stage sources are shared bodies under a GL 3.3 or GLES 3.0 version line.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Compiles and links the pieces of each stage in order; false with the driver's log on failure.
  bool build(bool gles, const char* name, std::initializer_list<const char*> vertex,
             std::initializer_list<const char*> fragment, std::string& error);
  // Makes this the current program.
  void use() const;
  // The location of a uniform, -1 when the driver dropped it.
  int uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

// The fog every pass but the sky applies: uniforms uFogColor, uFogDensity (0 with the fog off), uFogSquared (0 or 1);
// fogFactor(distance) for a vertex shader, applyFog(color, distance) for a fragment shader.
extern const char* const kFogGlsl;

}  // namespace ballast::render
