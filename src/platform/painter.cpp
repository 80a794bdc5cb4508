/*
 * Rasterises shapes on the CPU into a texture's pixel array. The shape methods walk the pixels
 * around a shape, clipped to the picture, measure how far a pixel's centre lies inside the edge
 * and turn that into a coverage. They pass it to blend, which composites the colour over what is
 * there, so later calls paint on top of earlier ones. The gradient skips the measuring and covers
 * fully.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>

namespace ballast {

namespace {
// Shapes fade out over this many pixels at their edges.
constexpr float kSoftEdge = 1;

// insideBy is a signed distance in pixels, negative outside: -0.5 gives 0, the edge itself gives
// 0.5, and 0.5 inside gives 1.
float coverage(float insideBy) { return std::clamp(insideBy / kSoftEdge + 0.5f, 0.0f, 1.0f); }

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Color32 mix(Color32 a, Color32 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Color32{channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t),
                 channel(a.a + (b.a - a.a) * t)};
}

Painter::Painter(Texture2D& picture, int width, int height, Color32 clear) : t_(picture) {
  t_.width = width;
  t_.height = height;
  t_.pixels.assign(static_cast<size_t>(width) * height, clear);
}

void Painter::blend(int x, int y, Color32 c, float cover) {
  if (x < 0 || y < 0 || x >= t_.width || y >= t_.height || cover <= 0) return;
  Color32& d = t_.pixels[static_cast<size_t>(y) * t_.width + x];
  const float sa = c.a / 255.0f * cover, da = d.a / 255.0f;
  // Source-over with straight alpha: colours are weighted by alpha, then divided by oa. An opaque
  // source at cover 0.5 over a fully transparent pixel gives oa 0.5 and keeps the source's own
  // colour instead of darkening it.
  const float oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto over = [&](uint8_t s, uint8_t dst) { return (s * sa + dst * da * (1 - sa)) / oa; };
  d = Color32{channel(over(c.r, d.r)), channel(over(c.g, d.g)), channel(over(c.b, d.b)), channel(oa * 255)};
}

void Painter::gradient(float y0, float y1, Color32 bottom, Color32 top) {
  for (int y = 0; y < t_.height; ++y) {
    // The span is at least one row, so equal y0 and y1 do not divide by zero; mix clamps the rows
    // outside.
    const Color32 c = mix(bottom, top, (static_cast<float>(y) - y0) / std::max(1.0f, y1 - y0));
    for (int x = 0; x < t_.width; ++x) blend(x, y, c, 1);
  }
}

void Painter::rect(Vec2 a, Vec2 b, Color32 c) {
  const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(t_.height - 1, static_cast<int>(hi.y)); ++y)
    for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(t_.width - 1, static_cast<int>(hi.x)); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float in = std::min(std::min(px - lo.x, hi.x - px), std::min(py - lo.y, hi.y - py));
      blend(x, y, c, coverage(in));
    }
}

void Painter::ring(Vec2 centre, float inner, float outer, Color32 c) {
  for (int y = std::max(0, static_cast<int>(centre.y - outer - 1)); y <= std::min(t_.height - 1, static_cast<int>(centre.y + outer + 1)); ++y)
    for (int x = std::max(0, static_cast<int>(centre.x - outer - 1)); x <= std::min(t_.width - 1, static_cast<int>(centre.x + outer + 1)); ++x) {
      const float d = glm::length(Vec2(x + 0.5f, y + 0.5f) - centre);
      blend(x, y, c, coverage(std::min(outer - d, d - inner)));
    }
}

// With so negative an inner radius, d - inner is far larger than outer - d, so only the outer edge
// counts.
void Painter::disc(Vec2 centre, float radius, Color32 c) { ring(centre, -1e9f, radius, c); }

void Painter::line(Vec2 a, Vec2 b, float width, Color32 c) {
  const float r = width * 0.5f;
  const Vec2 lo = glm::min(a, b) - Vec2(r + 1), hi = glm::max(a, b) + Vec2(r + 1);
  const Vec2 ab = b - a;
  // Keeps the divisor above zero when a equals b; s is then 0 and the stroke becomes a round dot.
  const float len2 = std::max(1e-6f, glm::dot(ab, ab));
  for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(t_.height - 1, static_cast<int>(hi.y)); ++y)
    for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(t_.width - 1, static_cast<int>(hi.x)); ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      // Clamping the projection to the segment measures pixels beyond an end from that end point,
      // which rounds the caps.
      const float s = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
      blend(x, y, c, coverage(r - glm::length(p - (a + ab * s))));
    }
}

void Painter::polygon(const std::vector<Vec2>& points, Color32 c) {
  if (points.size() < 3) return;
  float yMin = points[0].y, yMax = points[0].y;
  for (const Vec2& p : points) {
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  std::vector<float> crossings;
  for (int y = std::max(0, static_cast<int>(yMin)); y <= std::min(t_.height - 1, static_cast<int>(yMax)); ++y) {
    const float py = y + 0.5f;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i], b = points[(i + 1) % points.size()];
      // The half-open comparison counts a corner lying exactly on py once where the outline passes
      // through it, so crossings stay even in number. It also skips horizontal edges, whose b.y -
      // a.y would be zero.
      if ((a.y <= py) != (b.y <= py)) crossings.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as entry and exit, so doubly enclosed areas of a self-crossing
    // outline stay unpainted.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = std::max(0, static_cast<int>(crossings[i])); x <= std::min(t_.width - 1, static_cast<int>(crossings[i + 1])); ++x) {
        const float px = x + 0.5f;
        blend(x, y, c, coverage(std::min(px - crossings[i], crossings[i + 1] - px)));
      }
  }
}

}  // namespace ballast
