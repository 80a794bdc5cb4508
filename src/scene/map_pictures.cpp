#include "scene/map_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/picture_store.h"

namespace ballast {

namespace {
void blank(Texture2D& t, int w, int h, Color32 fill = {0, 0, 0, 0}) {
  t.width = w;
  t.height = h;
  t.pixels.assign(static_cast<size_t>(w) * h, fill);
}

// Lays a colour over a pixel with a coverage of 0..1.
void blend(Texture2D& t, int x, int y, Color32 c, float cover) {
  if (x < 0 || y < 0 || x >= t.width || y >= t.height || cover <= 0) return;
  Color32& p = t.pixels[static_cast<size_t>(y) * t.width + x];
  const float a = std::min(1.0f, cover) * c.a / 255.0f;
  const float keep = p.a / 255.0f * (1 - a);
  const float out = a + keep;
  auto mix = [&](uint8_t over, uint8_t under) {
    return static_cast<uint8_t>(std::lround(out > 0 ? (over * a + under * keep) / out : 0));
  };
  p = Color32{mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), static_cast<uint8_t>(std::lround(out * 255))};
}

// An ellipse with a soft edge one pixel wide.
void ellipse(Texture2D& t, float cx, float cy, float rx, float ry, Color32 c) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y) {
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
      blend(t, x, y, c, edge + 0.5f);
    }
  }
}

// A ring between two radii.
void ring(Texture2D& t, float cx, float cy, float r, float width, Color32 c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y) {
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      blend(t, x, y, c, std::min(r - d, d - (r - width)) + 0.5f);
    }
  }
}

// The own boat seen from above, bow up.
void drawBoatIcon(Texture2D& t) {
  blank(t, 64, 128);
  ellipse(t, 32, 64, 20, 62, {250, 244, 220, 255});
  ellipse(t, 32, 64, 15, 57, {38, 44, 52, 255});
  ellipse(t, 32, 74, 6, 14, {150, 30, 30, 255});
}

// A waypoint: a red ring round a dot.
void drawWaypoint(Texture2D& t) {
  blank(t, 64, 64);
  ring(t, 32, 32, 28, 7, {190, 25, 25, 255});
  ellipse(t, 32, 32, 7, 7, {190, 25, 25, 255});
}

// A convoy: three hulls inside a red ring.
void drawConvoy(Texture2D& t) {
  blank(t, 128, 128);
  ring(t, 64, 64, 60, 6, {200, 30, 30, 255});
  for (int i = 0; i < 3; ++i) ellipse(t, 40 + 24.0f * i, 52 + 12.0f * (i % 2), 8, 26, {45, 45, 50, 255});
}

// A port's light: a warm glow fading outward.
void drawPortLight(Texture2D& t) {
  blank(t, 128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float d = std::hypot(x + 0.5f - 64, y + 0.5f - 64) / 64;
      blend(t, x, y, {255, 214, 90, 255}, (1 - d) * (1 - d) * 1.3f);
    }
  ellipse(t, 64, 64, 10, 10, {255, 250, 220, 255});
}

// The table the chart lies on, darker at the bottom.
void drawTable(Texture2D& t, Color32 top, Color32 bottom) {
  blank(t, 4, 64);
  for (int y = 0; y < 64; ++y) {
    const float f = y / 63.0f;
    auto lerp8 = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(b + (a - b) * f)); };
    for (int x = 0; x < 4; ++x)
      t.pixels[static_cast<size_t>(y) * 4 + x] = {lerp8(top.r, bottom.r), lerp8(top.g, bottom.g), lerp8(top.b, bottom.b), 255};
  }
}

// A tile of a plotting sheet's faint grid, laid over the table.
void drawGridTile(Texture2D& t) {
  blank(t, 512, 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      const bool major = x % 256 < 2 || y % 256 < 2, minor = x % 64 == 0 || y % 64 == 0;
      if (major || minor) blend(t, x, y, {200, 215, 230, 255}, major ? 0.22f : 0.1f);
    }
}
}  // namespace

void defineMapPictures() {
  PictureStore& p = PictureStore::instance();
  p.defineFile("chart_black", "charts/black_sea.png");
  p.defineFile("chart_barents", "charts/barents_sea.png");
  p.define("map_boat", drawBoatIcon);
  p.define("map_point", drawWaypoint);
  p.define("map_convoy", drawConvoy);
  p.define("map_port", drawPortLight);
  p.define("map_grid", drawGridTile);
  p.define("map_table_black", [](Texture2D& t) { drawTable(t, {30, 52, 66, 255}, {14, 26, 36, 255}); });
  p.define("map_table_barents", [](Texture2D& t) { drawTable(t, {44, 56, 70, 255}, {20, 26, 36, 255}); });
}

}  // namespace ballast
