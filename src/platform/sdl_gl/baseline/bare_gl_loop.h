#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/world_math.h"

namespace ballast {

struct GlWindow;
namespace render {
class ShaderProgram;
}

// The least a frame can cost: a window and context like the game's, one flat-shaded draw of
// given triangles, a swap. The renderer's benchmark measures itself against it.
class BareGlLoop {
 public:
  BareGlLoop();
  ~BareGlLoop();
  BareGlLoop(const BareGlLoop&) = delete;
  BareGlLoop& operator=(const BareGlLoop&) = delete;
  // Starts SDL's video, opens the window and its context; false with the reason.
  bool open(int width, int height, std::string& error);
  // Uploads world-space triangles (three corners each) and the matrix they are seen through.
  void setTriangles(const std::vector<Vec3>& corners, const glm::mat4& viewProjection);
  // Clears, draws the triangles in one call and swaps.
  void frame();

 private:
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<render::ShaderProgram> program_;
  unsigned vao_ = 0, vbo_ = 0;
  int count_ = 0;
  int width_ = 1, height_ = 1;
  bool videoStarted_ = false;
};

}  // namespace ballast
