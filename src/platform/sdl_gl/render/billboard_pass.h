#pragma once

#include <string>
#include <vector>

#include "platform/sdl_gl/render/billboard_vertex.h"
#include "platform/sdl_gl/render/frame_uniforms.h"
#include "platform/sdl_gl/render/shader_program.h"

namespace ballast::render {

// Draws quads of billboard vertices (particles, line ribbons) blended over the scene, fogged.
class BillboardPass {
 public:
  BillboardPass() = default;
  BillboardPass(const BillboardPass&) = delete;
  BillboardPass& operator=(const BillboardPass&) = delete;
  ~BillboardPass();
  bool init(bool gles, std::string& error);
  // Uploads and draws the quads; the vertex count is a multiple of four.
  void draw(const std::vector<BillboardVertex>& quads, const FrameView& view, const FrameLighting& light);

 private:
  void reserve(size_t quads);
  ShaderProgram program_;
  CommonUniforms common_;
  int waterLevel_ = -1;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  size_t capacity_ = 0;  // quads
  std::vector<uint32_t> indices_;
};

// Builds the index list of consecutive quads (two triangles per four vertices).
void quadIndices(size_t quads, std::vector<uint32_t>& out);

}  // namespace ballast::render
