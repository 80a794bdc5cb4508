/*
 * Draws one list of triangles in a flat colour through a window, one shader program and one vertex
 * buffer. open must succeed before setTriangles or frame, as both use the objects it creates.
 * setTriangles uploads the corners and matrix once, and frame then redraws them unchanged until
 * the next upload.
 */
#include "platform/sdl_gl/baseline/bare_gl_loop.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/sdl_gl/gl_window.h"
#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/render/shader_program.h"
#include "platform/sdl_gl/windowed_backend.h"

namespace ballast {

namespace {
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * vec4(aPosition, 1.0); }
)";
const char* const kFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.3, 0.5, 0.6, 1.0); }
)";
}  // namespace

BareGlLoop::BareGlLoop() = default;

BareGlLoop::~BareGlLoop() {
  // GL objects can only be deleted while their context exists, so they go before the window, and
  // the video subsystem goes last.
  if (window_ && window_->context) {
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    program_.reset();
  }
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool BareGlLoop::open(int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Set at once, so the destructor shuts video down even if a later step of open fails.
  videoStarted_ = true;
  window_ = std::make_unique<GlWindow>();
  WindowOptions o;
  o.width = width;
  o.height = height;
  if (!window_->open(o, error)) return false;
  // The viewport counts pixels, which can differ from the requested window size on high-density
  // displays.
  window_->drawableSize(width_, height_);
  program_ = std::make_unique<render::ShaderProgram>();
  if (!program_->build(window_->gles, "bare", {kVertex}, {kFragment}, error)) return false;
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vbo_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Attribute 0 matches the location in kVertex. The call records the buffer bound at that moment,
  // so vbo_ must be bound first.
  gl::vertexAttribute(0, 3, GL_FLOAT, false, sizeof(Vec3), 0);
  return true;
}

void BareGlLoop::setTriangles(const std::vector<Vec3>& corners, const glm::mat4& viewProjection) {
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec3)), corners.data(),
                 GL_STATIC_DRAW);
  // Counts corners, not triangles: two triangles make 6.
  count_ = static_cast<int>(corners.size());
  // A uniform is written to the program in use, so this must come before the upload.
  program_->use();
  gl::UniformMatrix4fv(program_->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
}

void BareGlLoop::frame() {
  gl::Viewport(0, 0, width_, height_);
  gl::Enable(GL_DEPTH_TEST);
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  program_->use();
  gl::BindVertexArray(vao_);
  gl::DrawArrays(GL_TRIANGLES, 0, count_);
  window_->swap();
}

}  // namespace ballast
