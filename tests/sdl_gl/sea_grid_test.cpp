/*
 * Checks the band of grid rows picked for a view of the sea against a brute-force answer. For each
 * camera pose, rays through a sparse sample of pixels find which rows of cells see the sea plane,
 * and the band from SeaGrid::rows must hold them with little to spare. One camera serves all the
 * cases, so its pose and lens are set before makeFrameView reads them.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sdl_gl/render/frame_view.h"
#include "platform/sdl_gl/render/sea_grid.h"

namespace ballast::render {
namespace {

TEST(SeaGrid, ItsRowsCoverEveryPixelWhereTheSurfaceShowsAndHardlyAnyOther) {
  constexpr float kSea = 470;
  constexpr int kWidth = 1280, kHeight = 720;
  struct Case {
    const char* name;
    // Angles are in degrees and a positive x looks down: 90 is straight down, -60 up at the sky.
    Vec3 position, euler;
    float fov;
    bool ortho;
  };
  const Case cases[] = {
      {"helm, looking down at the boat", {0, kSea + 8, -20}, {20, 30, 0}, 60, false},
      {"level, eye just above the water", {0, kSea + 0.5f, 0}, {0, 0, 0}, 60, false},
      {"periscope, narrow and near the water", {5, kSea + 1, 5}, {1, 200, 0}, 6, false},
      {"rolled hard over", {0, kSea + 5, 0}, {10, 90, 40}, 60, false},
      {"looking up, the sea only along the bottom edge", {0, kSea + 3, 0}, {-25, 0, 0}, 60, false},
      {"looking at the sky above the sea", {0, kSea + 3, 0}, {-60, 0, 0}, 60, false},
      {"straight down", {0, kSea + 40, 0}, {90, 0, 0}, 60, false},
      {"under water, looking level", {0, kSea - 4, 0}, {0, 45, 0}, 60, false},
      {"under water, looking up", {0, kSea - 10, 0}, {-50, 45, 0}, 60, false},
      {"tactical map from above", {0, kSea + 900, 0}, {90, 0, 0}, 60, true},
  };
  Scene scene;
  GameObject& o = scene.create("MainCamera");
  Camera& cam = o.add<Camera>();
  const Vec2 screen(kWidth, kHeight);
  for (const Case& c : cases) {
    o.transform().setPosition(c.position);
    o.transform().setEulerAngles(c.euler);
    cam.fieldOfView = c.fov;
    cam.orthographic = c.ortho;
    cam.orthographicSize = 200;
    const FrameView view = makeFrameView(cam, kWidth, kHeight);
    const SeaGrid::Rows rows = SeaGrid::rows(seaSpan(view, kSea), kHeight);
    // the rows of cells whose pixels see the surface, from the camera's own rays
    int lowest = 1 << 20, highest = -1;
    for (int y = 0; y < kHeight; y += 4)
      for (int x = 0; x < kWidth; x += 16) {
        const Ray ray = cam.screenPointToRay({x + 0.5f, y + 0.5f}, screen);
        // Solves origin.y + t * direction.y = kSea: from 8 above the sea with direction.y -0.5, t
        // is -8 / -0.5 = 16.
        const float t = (kSea - ray.origin.y) / ray.direction.y;
        // Written as a negation so that NaN, which 0 / 0 gives for a level ray lying in the plane,
        // is skipped too.
        if (!(t > 0) || t > cam.farClip) continue;
        lowest = std::min(lowest, y / SeaGrid::kCellPixels);
        highest = std::max(highest, y / SeaGrid::kCellPixels);
      }
    // No sampled ray met the sea, so lowest and highest still hold their starting values and
    // cannot be compared.
    if (highest < 0) {
      EXPECT_EQ(rows.count, 0) << c.name;
      continue;
    }
    // With rows 0 to 9 seen, the three checks together allow a count from 10 to 12.
    EXPECT_LE(rows.first, lowest) << c.name;
    EXPECT_GE(rows.first + rows.count - 1, highest) << c.name;
    // a row or so past the horizon at most, or the grid would shade sky it then throws away
    EXPECT_LE(rows.count, highest - lowest + 3) << c.name;
  }
}

}  // namespace
}  // namespace ballast::render
