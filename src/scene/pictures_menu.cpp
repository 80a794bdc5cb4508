/*
 * Paints the main menu's seascapes from a table of settings and registers them under numbered
 * names; it also holds the submarine silhouette that other code can draw through the shared
 * header. A scene is built from back to front: sky, light, aurora, clouds, coast, sea, ice and
 * finally the boat. That order matters because the sea hides the lower parts of what stands behind
 * it. Scattered details come from fixed arithmetic instead of random numbers, so a given row
 * yields the same picture each time.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/picture_store.h"
#include "scene/pictures.h"

namespace ballast {

namespace {
// The menu's backgrounds are seascapes of one size.
constexpr int kWidth = 960, kHeight = 540;

// One seascape: sky and sea colours, the sun or moon, a far coast, clouds, northern lights, ice and the boat.
struct Seascape {
  Color32 skyTop, skyHorizon, seaHorizon, seaNear;
  float horizon;  // height of the horizon, fraction of the picture
  Vec2 light;     // sun or moon, fraction of the picture
  float lightRadius;
  Color32 lightColour;
  bool coast;
  int clouds;
  bool aurora;
  bool ice;
  float boatX, boatLength;  // bow's place and hull length, fractions of the width
};

constexpr Color32 kDarkHull{22, 26, 30, 255};

// Row 0 becomes "menu_fon1", row 1 "menu_fon2" and so on; a new row also needs its own entry in
// addMenuPictures.
constexpr std::array<Seascape, 8> kSeascapes{{
    // a clear Black Sea morning
    {{70, 130, 200, 255}, {200, 220, 235, 255}, {60, 110, 140, 255}, {20, 50, 70, 255}, 0.42f, {0.78f, 0.7f}, 34,
     {255, 250, 225, 255}, true, 3, false, false, 0.62f, 0.46f},
    // sunset off the southern coast
    {{60, 50, 110, 255}, {250, 160, 90, 255}, {150, 90, 80, 255}, {30, 30, 50, 255}, 0.38f, {0.3f, 0.44f}, 40,
     {255, 200, 120, 255}, true, 2, false, false, 0.8f, 0.4f},
    // grey northern day
    {{120, 130, 140, 255}, {190, 195, 200, 255}, {90, 105, 115, 255}, {35, 45, 55, 255}, 0.45f, {0.2f, 0.78f}, 26,
     {230, 230, 225, 160}, false, 6, false, true, 0.55f, 0.5f},
    // a night of northern lights
    {{5, 10, 30, 255}, {20, 40, 70, 255}, {15, 30, 45, 255}, {5, 10, 20, 255}, 0.4f, {0.85f, 0.82f}, 18,
     {240, 240, 220, 255}, false, 0, true, true, 0.6f, 0.48f},
    // hazy noon
    {{110, 160, 210, 255}, {225, 230, 230, 255}, {80, 130, 150, 255}, {25, 60, 80, 255}, 0.5f, {0.5f, 0.9f}, 30,
     {255, 255, 240, 255}, true, 4, false, false, 0.45f, 0.55f},
    // storm clouds
    {{50, 55, 65, 255}, {120, 125, 130, 255}, {55, 70, 80, 255}, {20, 28, 35, 255}, 0.44f, {0.7f, 0.75f}, 0,
     {255, 255, 255, 0}, false, 9, false, false, 0.7f, 0.45f},
    // white night in the north
    {{60, 80, 130, 255}, {230, 200, 170, 255}, {90, 100, 120, 255}, {25, 35, 50, 255}, 0.4f, {0.15f, 0.43f}, 22,
     {255, 230, 190, 255}, true, 1, false, true, 0.85f, 0.42f},
    // moonlit Black Sea
    {{10, 15, 40, 255}, {40, 50, 90, 255}, {25, 35, 60, 255}, {8, 12, 25, 255}, 0.42f, {0.25f, 0.78f}, 20,
     {235, 235, 215, 255}, true, 2, false, false, 0.75f, 0.5f},
}};

void paintSeascape(Texture2D& t, const Seascape& s) {
  Painter p(t, kWidth, kHeight);
  const float h = s.horizon * kHeight;
  p.gradient(h, kHeight, s.skyHorizon, s.skyTop);
  // Zero alpha means no sun or moon, as in the storm row; light.x still counts there, because it
  // also shifts the clouds.
  if (s.lightColour.a > 0) {
    const Vec2 at(s.light.x * kWidth, s.light.y * kHeight);
    p.disc(at, s.lightRadius * 2.2f, Color32{s.lightColour.r, s.lightColour.g, s.lightColour.b, 40});
    p.disc(at, s.lightRadius, s.lightColour);
  }
  if (s.aurora)
    for (int band = 0; band < 3; ++band)
      for (int i = 0; i < 60; ++i) {
        // Strokes stand 14.4 apart and are 14 wide, so the translucent colours do not pile up
        // where neighbours meet.
        const float x = kWidth * (0.05f + 0.9f * static_cast<float>(i) / 60);
        const float y = kHeight * (0.72f + 0.08f * std::sin(i * 0.21f + band * 1.7f)) - band * 25.0f;
        p.line(Vec2(x, y - 50), Vec2(x, y + 30), 14, band == 1 ? Color32{150, 80, 200, 36} : Color32{60, 230, 140, 40});
      }
  for (int i = 0; i < s.clouds; ++i) {
    const float x = std::fmod(137.0f * (i + 1) + s.light.x * 500, static_cast<float>(kWidth));
    // The remainder spreads the clouds over the sky, and the margins leave room for the puffs: the
    // lowest reaches down to h + 8 and the highest stays under kHeight - 8. The divisor must stay
    // positive, so the horizon has to be below about 0.83.
    const float y = h + 40 + std::fmod(61.0f * (i + 2), kHeight - h - 90);
    const Color32 c = mix(s.skyHorizon, Color32{255, 255, 255, 255}, 0.5f);
    for (int k = 0; k < 4; ++k)
      p.disc(Vec2(x + 28.0f * k, y + 8.0f * ((k * 7) % 3)), 26.0f + 6.0f * (k % 2), Color32{c.r, c.g, c.b, 170});
  }
  if (s.coast) {
    std::vector<Vec2> hills{Vec2(0, h)};
    for (int i = 0; i <= 24; ++i) {
      const float x = kWidth * 0.42f * static_cast<float>(i) / 24;
      // The two waves can dip under the horizon, by about 14 at i = 10; the sea painted afterwards
      // covers that part.
      hills.emplace_back(x, h + 18 + 26 * std::sin(i * 0.55f) + 14 * std::sin(i * 1.7f));
    }
    hills.emplace_back(kWidth * 0.46f, h);
    p.polygon(hills, mix(s.skyHorizon, s.seaNear, 0.55f));
  }
  p.rect(Vec2(0, 0), Vec2(kWidth, h), s.seaNear);
  for (int y = 0; y < static_cast<int>(h); y += 6) {
    const Color32 c = mix(s.seaNear, s.seaHorizon, static_cast<float>(y) / h);
    p.rect(Vec2(0, y), Vec2(kWidth, y + 6), c);
    // Start and spacing change with the row so the glints do not line up: y = 6 starts at 22 with
    // steps of 46, y = 12 at 4 with steps of 52.
    for (int x = (y * 37) % 40; x < kWidth; x += 40 + (y % 13))
      p.line(Vec2(x, y + 3), Vec2(x + 10 + y * 0.08f, y + 3), 1.5f, mix(c, s.skyHorizon, 0.35f));
  }
  if (s.ice)
    for (int i = 0; i < 7; ++i) {
      const float x = std::fmod(171.0f * (i + 1), static_cast<float>(kWidth)), y = h * (0.15f + 0.11f * i);
      p.polygon({Vec2(x, y), Vec2(x + 40, y + 4), Vec2(x + 55, y - 6), Vec2(x + 10, y - 10)},
                Color32{220, 232, 240, 230});
    }
  paintSubmarine(p, Vec2(s.boatX * kWidth, h * 0.55f), s.boatLength * kWidth, kDarkHull);
}

template <size_t I>
void fon(Texture2D& t) {
  paintSeascape(t, kSeascapes[I]);
}
}  // namespace

void paintSubmarine(Painter& p, Vec2 bow, float length, Color32 c) {
  const float stern = bow.x - length, beam = length * 0.045f;
  std::vector<Vec2> hull;
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24;
    // The constant lies just below pi, so the sine at t = 1 stays positive. A float pi with more
    // digits rounds above it, and raising the resulting tiny negative sine to 0.6 would give NaN.
    hull.emplace_back(stern + length * t, bow.y + beam * std::pow(std::sin(3.14159f * std::pow(t, 0.8f)), 0.6f));
  }
  // Walks back from bow to stern along the underside, so the points form one closed outline that
  // does not cross itself.
  for (int i = 24; i >= 0; --i) {
    const float t = static_cast<float>(i) / 24;
    hull.emplace_back(stern + length * t, bow.y - beam * 0.4f * std::sin(3.14159f * t));
  }
  p.polygon(hull, c);
  const float towerX = stern + length * 0.55f;
  // The tower's foot, at 0.9 beam, lies just under the hull's upper edge along this stretch, so no
  // gap opens between them.
  p.polygon({Vec2(towerX - length * 0.06f, bow.y + beam * 0.9f), Vec2(towerX - length * 0.045f, bow.y + beam * 2.6f),
             Vec2(towerX + length * 0.05f, bow.y + beam * 2.6f), Vec2(towerX + length * 0.07f, bow.y + beam * 0.9f)},
            c);
  // The minimum width applies to hulls shorter than 250, which would otherwise get a hairline.
  p.line(Vec2(towerX + length * 0.01f, bow.y + beam * 2.6f), Vec2(towerX + length * 0.01f, bow.y + beam * 4.2f),
         std::max(1.5f, length * 0.006f), c);
  p.line(Vec2(towerX + length * 0.16f, bow.y + beam * 1.1f), Vec2(towerX + length * 0.22f, bow.y + beam * 1.5f),
         std::max(1.5f, length * 0.008f), c);
}

void addMenuPictures() {
  // A template index must be known at compile time, so the loop cannot form fon<i> itself and
  // picks from this list.
  void (*const makers[])(Texture2D&) = {fon<0>, fon<1>, fon<2>, fon<3>, fon<4>, fon<5>, fon<6>, fon<7>};
  for (size_t i = 0; i < std::size(makers); ++i)
    PictureStore::instance().define("menu_fon" + std::to_string(i + 1), makers[i]);
}

}  // namespace ballast
