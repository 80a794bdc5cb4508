#pragma once

#include <memory>

#include "platform/backend.h"

namespace ballast {

// The window the game opens: its size in pixels and whether it fills the screen.
struct WindowOptions { int width = 1280; int height = 720; bool fullscreen = false; };
// The SDL2 + OpenGL backend.
std::unique_ptr<Backend> makeWindowedBackend(const WindowOptions& options);

}  // namespace ballast
