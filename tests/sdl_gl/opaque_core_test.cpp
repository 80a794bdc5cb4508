/*
 * Draws small test pictures from rules and checks the rectangle that findOpaqueCore finds in each.
 * The core must be large enough to be worth having, yet hold no texel with alpha below 255. Its
 * corners are fractions of the picture, so they are multiplied by 64 to get back to texels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/sdl_gl/render/opaque_core.h"

namespace ballast::render {
namespace {

// A picture 64 texels square, opaque where the rule says so.
std::vector<Color32> picture(const std::function<bool(float, float)>& opaqueAt) {
  std::vector<Color32> p(64 * 64);
  // The rule gets the texel's centre measured from the picture's middle, -31.5 to 31.5; alpha 200
  // is the see-through case.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) p[y * 64 + x].a = opaqueAt(x + 0.5f - 32, y + 0.5f - 32) ? 255 : 200;
  return p;
}

TEST(OpaqueCore, CoversTheOpaqueMiddleOfEachShapeAndNoSeeThroughPixel) {
  struct Case {
    const char* what;
    std::function<bool(float, float)> opaqueAt;
    float leastShare;  // of the picture the core must cover; 0: no core
  };
  // Corner circles of radius 10 sit 22 out from the middle: (31.5, 0) gives 90.25 and is opaque,
  // (31.5, 31.5) gives 180.5 and is not.
  const auto rounded = [](float x, float y) {
    const float dx = std::max(std::abs(x) - 22, 0.0f), dy = std::max(std::abs(y) - 22, 0.0f);
    return dx * dx + dy * dy < 100;
  };
  const Case cases[] = {
      {"wholly opaque", [](float, float) { return true; }, 1.0f},
      {"panel with rounded corners", rounded, 0.8f},
      {"disc", [](float x, float y) { return x * x + y * y < 32 * 32; }, 0.45f},
      {"ring with a see-through middle", [](float x, float y) { return x * x + y * y > 100; }, 0},
      {"bar across the middle", [](float, float y) { return std::abs(y) < 8; }, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Color32> p = picture(c.opaqueAt);
    const OpaqueCore core = findOpaqueCore(p.data(), 64, 64);
    if (c.leastShare == 0) {
      EXPECT_TRUE(core.empty());
      continue;
    }
    ASSERT_FALSE(core.empty());
    const Vec2 size = core.hi - core.lo;
    EXPECT_GE(size.x * size.y, c.leastShare);
    for (int y = static_cast<int>(core.lo.y * 64); y < static_cast<int>(core.hi.y * 64); ++y)
      for (int x = static_cast<int>(core.lo.x * 64); x < static_cast<int>(core.hi.x * 64); ++x)
        ASSERT_EQ(p[y * 64 + x].a, 255) << x << ", " << y;
  }
}

}  // namespace
}  // namespace ballast::render
