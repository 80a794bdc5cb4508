#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/texture.h"
#include "platform/world_math.h"

namespace ballast {

// Paints a picture in code with soft-edged shapes, in pixels from the lower-left corner, blending over what is there.
class Painter {
 public:
  // Sizes the picture and clears it to one colour.
  Painter(Texture2D& picture, int width, int height, Color32 clear = Color32{0, 0, 0, 0});
  int width() const { return t_.width; }
  int height() const { return t_.height; }
  // A colour blend from bottom to top between two rows (outside them the end colours).
  void gradient(float y0, float y1, Color32 bottom, Color32 top);
  // An upright rectangle between two corners.
  void rect(Vec2 a, Vec2 b, Color32 c);
  // A round spot, and a ring between two radii.
  void disc(Vec2 centre, float radius, Color32 c);
  void ring(Vec2 centre, float inner, float outer, Color32 c);
  // A stroke of a width with round ends.
  void line(Vec2 a, Vec2 b, float width, Color32 c);
  // A filled polygon (its points in order around it).
  void polygon(const std::vector<Vec2>& points, Color32 c);

 private:
  void blend(int x, int y, Color32 c, float cover);
  Texture2D& t_;
};

// Mixes two colours: 0 gives a, 1 gives b.
Color32 mix(Color32 a, Color32 b, float t);

}  // namespace ballast
