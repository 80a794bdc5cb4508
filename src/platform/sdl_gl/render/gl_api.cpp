#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::gl {

#define BALLAST_GL_DEFINE(type, name, glName) type name = nullptr;
BALLAST_GL_FUNCTIONS(BALLAST_GL_DEFINE)
#undef BALLAST_GL_DEFINE

void vertexAttribute(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride, size_t offset) {
  EnableVertexAttribArray(index);
  VertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

bool load(void* (*getProcAddress)(const char*), std::string& error) {
#define BALLAST_GL_LOAD(type, name, glName)                     \
  name = reinterpret_cast<type>(getProcAddress(#glName));       \
  if (!name) {                                                  \
    error = "the GL driver lacks " #glName;                     \
    return false;                                               \
  }
  BALLAST_GL_FUNCTIONS(BALLAST_GL_LOAD)
#undef BALLAST_GL_LOAD
  return true;
}

}  // namespace ballast::gl
