#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace ballast {

// The frame rate the game holds when the display tells none.
inline constexpr int kDefaultFps = 60;

// The window the game opens: its size in pixels, whether it fills the screen, its frame cap
// (frames per second, 0 uncapped, kFpsOfDisplay the display's own) and a file to log frame times to.
struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  int fpsCap = 0;
  std::string fpsLog;
};
// The SDL2 + OpenGL backend.
std::unique_ptr<Backend> makeWindowedBackend(const WindowOptions& options);

}  // namespace ballast
