/*
 * Gives the renderer its own set of GL function pointers, with helpers for vertex inputs, indexed
 * buffers and grid indices. One list names each entry point once; it is expanded here into
 * declarations and in gl_api.cpp into null definitions and the lookups of load(), so a new row is
 * enough to have a function declared, defined and resolved. The pointers are state shared by the
 * whole renderer: load() must succeed with a GL context current before a call goes through them.
 * The helpers act on whatever context is current, and vertexAttribute() also on the vertex array
 * and array buffer bound at that moment.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <GL/glcorearb.h>

namespace ballast::gl {

// Every GL entry point the renderer uses: type, our name, the GL name. All exist in GL 3.3 core and GLES 3.0.
#define BALLAST_GL_FUNCTIONS(X)                                              \
  X(PFNGLGETSTRINGPROC, GetString, glGetString)                             \
  X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                       \
  X(PFNGLGETERRORPROC, GetError, glGetError)                                \
  X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                \
  X(PFNGLSCISSORPROC, Scissor, glScissor)                                   \
  X(PFNGLCLEARPROC, Clear, glClear)                                         \
  X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                          \
  X(PFNGLENABLEPROC, Enable, glEnable)                                      \
  X(PFNGLDISABLEPROC, Disable, glDisable)                                   \
  X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                             \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)     \
  X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                             \
  X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                             \
  X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                             \
  X(PFNGLCOLORMASKPROC, ColorMask, glColorMask)                             \
  X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                       \
  X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                          \
  X(PFNGLFINISHPROC, Finish, glFinish)                                      \
  X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                       \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)              \
  X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                       \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                 \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                          \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                 \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                 \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)              \
  X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                          \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                 \
  X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                          \
  X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                          \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                 \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)           \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)  \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)           \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer) \
  X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                    \
  X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                          \
  X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                    \
  X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                    \
  X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                 \
  X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                       \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)        \
  X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                    \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                 \
  X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                    \
  X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                       \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                    \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)     \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                 \
  X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                          \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)  \
  X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                             \
  X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                             \
  X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                             \
  X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                             \
  X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                             \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv)        \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)        \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)           \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)  \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)           \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D) \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus) \
  X(PFNGLFENCESYNCPROC, FenceSync, glFenceSync)                             \
  X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync, glClientWaitSync)              \
  X(PFNGLDELETESYNCPROC, DeleteSync, glDeleteSync)

// Turns one row of the list into a variable declaration: the row for Clear becomes extern
// PFNGLCLEARPROC Clear, so callers write gl::Clear(mask) as if it were a plain function although
// the call goes through a pointer. The third column is not used here; load() turns it into the
// string it looks up and into its error text. The extern keeps this a declaration: without it each
// source file including the header would define the variable again and the program would not link.
// The semicolon belongs to the macro, because the rows of the list have nothing between them.
#define BALLAST_GL_DECLARE(type, name, glName) extern type name;
// The expansion must stay inside the namespace, since the macro pastes bare names such as Enable
// and Finish that would otherwise land in the global one. A row whose type does not fit its GL
// name still compiles, because load() casts the address it finds to the type given, and the
// mistake shows only when the call misbehaves; take the PFNGL type that belongs to the very
// function named. A row must also exist in both GL 3.3 core and GLES 3.0, as load() fails when a
// single name is missing, even one that is rarely called.
BALLAST_GL_FUNCTIONS(BALLAST_GL_DECLARE)
#undef BALLAST_GL_DECLARE

// Enables a vertex input fed from the bound array buffer at a byte offset of each vertex.
void vertexAttribute(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride, size_t offset);

// Fills a vertex array's buffers with corners (floats) and their triangles' indices, leaving the array bound so
// the caller can describe its vertex inputs.
void uploadIndexed(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<float>& corners,
                   const std::vector<uint32_t>& indices);

// The two triangles of each cell of a grid of columns × rows cells whose corners run row by row.
std::vector<uint32_t> gridIndices(uint32_t columns, uint32_t rows);

// Resolves every entry point through the current context; false naming the first one missing.
bool load(void* (*getProcAddress)(const char*), std::string& error);

}  // namespace ballast::gl
