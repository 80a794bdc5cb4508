#pragma once

#include "platform/color.h"
#include "platform/world_math.h"

namespace ballast::render {

// The part of a picture every pixel of which is fully opaque, as a rectangle in texture coordinates (0 to 1,
// row 0 at the bottom); empty when its middle is see-through.
struct OpaqueCore {
  Vec2 lo{0.0f}, hi{0.0f};
  Vec2 texels{0.0f};  // the picture's size, for how far filtering reaches in from the core's edges
  bool empty() const { return !(lo.x < hi.x && lo.y < hi.y); }
};

// Finds a large opaque rectangle about the picture's middle: the opaque runs through the middle row and column,
// shrunk evenly until no see-through pixel is left inside (a rounded panel loses its corners, a disc keeps the
// square inside it).
OpaqueCore findOpaqueCore(const Color32* pixels, int width, int height);

}  // namespace ballast::render
