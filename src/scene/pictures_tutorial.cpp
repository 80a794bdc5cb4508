/*
 * Draws the tutorial's three button pictures and registers them by name. Each is a 256-pixel
 * square with y growing upward, built from fixed coordinates, with later shapes covering earlier
 * ones.
 */
#include <cmath>

#include "platform/picture_store.h"
#include "scene/pictures.h"

namespace ballast {

namespace {
constexpr Color32 kInk{30, 25, 20, 255};
constexpr Color32 kChart{225, 215, 185, 255};
constexpr Color32 kSea{150, 180, 190, 255};
constexpr Color32 kRoute{200, 40, 30, 255};
constexpr Color32 kGreenButton{60, 170, 80, 255};

// The tactical map's button: a gridded chart with the boat's marker and its course.
void tacticalPicture(Texture2D& t) {
  Painter p(t, 256, 256);
  p.rect(Vec2(28, 28), Vec2(228, 228), kSea);
  for (int i = 0; i <= 5; ++i) {
    // Six lines, 40 apart from 28 to 228, so the outer ones frame the sea rectangle exactly.
    const float v = 28 + 40.0f * i;
    p.line(Vec2(v, 28), Vec2(v, 228), 2, kInk);
    p.line(Vec2(28, v), Vec2(228, v), 2, kInk);
  }
  p.line(Vec2(80, 80), Vec2(180, 170), 5, kRoute);
  p.disc(Vec2(80, 80), 14, kInk);
}

// The dock button: an anchor.
void dockPicture(Texture2D& t) {
  Painter p(t, 256, 256);
  p.ring(Vec2(128, 200), 12, 24, kInk);
  p.line(Vec2(128, 178), Vec2(128, 50), 16, kInk);
  p.line(Vec2(88, 160), Vec2(168, 160), 14, kInk);
  for (int k = 0; k <= 12; ++k) {
    // The arms are the lower arc of a circle, from 198 to 342 degrees in twelve chords of 12
    // degrees; k = 12 only marks the end and draws nothing.
    const float a0 = 3.14159f * (1.1f + 0.8f * k / 12), a1 = 3.14159f * (1.1f + 0.8f * (k + 1) / 12);
    if (k < 12) p.line(Vec2(128 + 80 * std::cos(a0), 120 + 80 * std::sin(a0)), Vec2(128 + 80 * std::cos(a1), 120 + 80 * std::sin(a1)), 14, kInk);
  }
}

// The waypoint button: a pen over a dotted route on a green face.
void waypointPicture(Texture2D& t) {
  Painter p(t, 256, 256);
  p.disc(Vec2(128, 128), 118, kGreenButton);
  // The uneven factor makes the route wander: the dots sit at heights 60, 72, 72, 96 and 84.
  for (int i = 0; i < 5; ++i) p.disc(Vec2(50 + 30.0f * i, 60 + 12.0f * i * (i % 2 ? 1 : 0.5f)), 7, kChart);
  p.line(Vec2(120, 90), Vec2(200, 200), 22, kChart);
  p.polygon({Vec2(108, 74), Vec2(112, 100), Vec2(128, 88)}, kInk);
}
}  // namespace

void addTutorialPictures() {
  PictureStore::instance().define("tutorial_tactical", tacticalPicture);
  PictureStore::instance().define("tutorial_dock", dockPicture);
  PictureStore::instance().define("tutorial_waypoints", waypointPicture);
}

}  // namespace ballast
