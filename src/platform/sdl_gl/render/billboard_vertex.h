#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/world_math.h"

namespace ballast::render {

// The look of a billboard's pixels.
enum class BillboardShape : uint8_t { SoftBlob, Ring, Dot, Solid };

// One corner of a camera-facing quad (particles) or of a line segment's ribbon; four make a quad.
struct BillboardVertex {
  Vec3 position{0.0f};
  Vec2 uv{0.0f};
  uint8_t rgba[4] = {255, 255, 255, 255};
  float shape = 0;     // a BillboardShape
  float additive = 0;  // 0 covers what is behind, 1 only adds light (fire)
};

// Appends the four corners of a quad with one colour and style.
void appendQuad(const Vec3 corners[4], const Color& color, BillboardShape shape, float additive,
                std::vector<BillboardVertex>& out);

}  // namespace ballast::render
