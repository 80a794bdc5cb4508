#include "platform/sdl_gl/gl_window.h"

#include "platform/sdl_gl/render/gl_api.h"
#include "platform/sdl_gl/windowed_backend.h"

namespace ballast {

namespace {
struct ContextKind {
  int profile, major, minor;
  bool gles;
};
#ifdef __EMSCRIPTEN__
// The browser's GL is WebGL2, which is GLES 3.0.
constexpr ContextKind kKinds[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
#else
constexpr ContextKind kKinds[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
#endif
constexpr const char* kTitle = "Ballast";

void* procAddress(const char* name) { return SDL_GL_GetProcAddress(name); }
}  // namespace

GlWindow::~GlWindow() {
  throttle_.reset();  // its fence belongs to the context
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
}

bool GlWindow::open(const WindowOptions& o, std::string& error) {
  std::string reason;
  // a frame with an alpha channel lets the sea show what lies beneath it; a display without one still plays
  for (const int alpha : {8, 0}) {
    for (const ContextKind& k : kKinds) {
      if (tryContext(o, k.profile, k.major, k.minor, alpha)) {
        gles = k.gles;
        SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &alphaBits);
        if (!gl::load(procAddress, error)) return false;
#ifndef __EMSCRIPTEN__
        // (the browser paces the page's frames itself, and WebGL cannot wait on a fence)
        throttle_ = std::make_unique<render::FrameThrottle>();
        // vsync where the display has it: adaptive first, then plain
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
#endif
        return true;
      }
      reason = SDL_GetError();
    }
  }
  error = "no OpenGL 3.3 or GLES 3.0 context: " + reason;
  return false;
}

bool GlWindow::tryContext(const WindowOptions& o, int profile, int major, int minor, int alphaBitsAsked) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alphaBitsAsked);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                            std::max(1, o.height), flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (context) return true;
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  return false;
}

void GlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window, &width, &height); }

void GlWindow::swap() {
  SDL_GL_SwapWindow(window);
  if (throttle_) throttle_->frameSubmitted();
}

void GlWindow::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace ballast
