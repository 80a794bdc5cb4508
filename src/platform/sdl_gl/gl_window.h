#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/sdl_gl/render/frame_throttle.h"

namespace ballast {

struct WindowOptions;

// A window with a current GL context: GL 3.3 core where the driver has it, else GLES 3.0.
struct GlWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool gles = false;
  int alphaBits = 0;  // what the context really has
  GlWindow() = default;
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();
  // Opens the window and its context and loads the GL functions; false with one line saying why.
  bool open(const WindowOptions& options, std::string& error);
  // The drawable size in pixels (differs from the window size on high-density screens).
  void drawableSize(int& width, int& height) const;
  // Switches between a window and the whole screen.
  void toggleFullscreen();
  // Shows the frame drawn, never letting the GL fall more than a frame behind.
  void swap();

 private:
  // Opens the window and a context of that kind; false (nothing left open) when the driver refuses.
  bool tryContext(const WindowOptions& o, int profile, int major, int minor, int alphaBitsAsked);
  std::unique_ptr<render::FrameThrottle> throttle_;
};

}  // namespace ballast
