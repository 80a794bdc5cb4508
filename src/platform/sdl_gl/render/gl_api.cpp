/*
 * Holds the renderer's GL function pointers, fills them through load(), and adds small helpers for
 * indexed geometry. The pointers are null until load() has resolved them with a GL context
 * current, so the helpers that call GL must wait for that. uploadIndexed() leaves both the vertex
 * array and its vertex buffer bound, which vertexAttribute() needs when it records an input.
 */
#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::gl {

#define BALLAST_GL_DEFINE(type, name, glName) type name = nullptr;
BALLAST_GL_FUNCTIONS(BALLAST_GL_DEFINE)
#undef BALLAST_GL_DEFINE

void vertexAttribute(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride, size_t offset) {
  EnableVertexAttribArray(index);
  VertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

void uploadIndexed(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<float>& corners,
                   const std::vector<uint32_t>& indices) {
  // The vertex array comes first because GL stores the index buffer's binding in whichever array
  // is bound.
  BindVertexArray(vao);
  BindBuffer(GL_ARRAY_BUFFER, vbo);
  BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
  BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
             GL_STATIC_DRAW);
}

std::vector<uint32_t> gridIndices(uint32_t columns, uint32_t rows) {
  std::vector<uint32_t> indices;
  indices.reserve(static_cast<size_t>(columns) * rows * 6);
  const uint32_t row = columns + 1;
  for (uint32_t r = 0; r < rows; ++r)
    for (uint32_t c = 0; c < columns; ++c) {
      // With 2 columns a row has 3 corners, so the cell at r = 1, c = 0 starts at 3 and gives 3,
      // 4, 7 and 3, 7, 6.
      const uint32_t i = r * row + c;
      indices.insert(indices.end(), {i, i + 1, i + row + 1, i, i + row + 1, i + row});
    }
  return indices;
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
