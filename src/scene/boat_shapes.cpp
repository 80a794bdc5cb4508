#include "scene/boat_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/world_math.h"

namespace ballast {

namespace {
constexpr float kPi = 3.14159265f, kTau = 2 * kPi;
// Grid of the hull's skin: stations along it, and cells round each half of a section.
constexpr int kHullStations = 26, kHullCellsAround = 10;
// The boot-topping sits this far up the section's side (radians above its widest point).
constexpr float kBootTop = 0.22f;
// Sections are fuller than ellipses: x^n + y^n = 1 with n of this.
constexpr float kHullSquareness = 2.4f;
// How far aft the stern tapers, as a share of the length.
constexpr float kSternRun = 0.42f;
// The casing: stations along it and where it starts and ends along the hull.
constexpr int kCasingStations = 16;
constexpr float kCasingAft = 0.06f, kCasingBow = 0.975f;
// The casing's deck is level between these shares of the length, from the machine gun's place to the deck gun's.
constexpr float kLevelAft = 0.28f, kLevelFore = 0.75f;
// Fitted guns stand this far above the hull's top amidships, on the casing's deck.
constexpr float kDeckAboveHull = 0.025f;
// The tower's skin: rings up its side and cells round it; the foot reaches this far into the casing.
constexpr int kTowerRings = 4, kTowerCells = 20;
constexpr float kTowerFoot = 0.08f;
// The bridge screen wraps this far round either side of the bow direction (radians); rails run round the rest.
constexpr float kScreenReach = 1.25f;
constexpr int kRailPosts = 7;
constexpr float kRailHeight = 0.07f, kRailRadius = 0.0035f;
// Periscope standards: the fixed housing round the trained periscope and the second, fixed periscope aft of it.
constexpr float kStandardRadius = 0.022f, kStandardHeight = 0.05f;
constexpr float kSecondPeriscopeAft = 0.05f, kSecondPeriscopeHeight = 0.26f;

float signedPow(float x, float e) { return std::copysign(std::pow(std::abs(x), e), x); }

// Half-breadth of the hull at a station, as a share of amidships: a round or fine bow, a tapered stern.
float hullRadius(const HullLines& h, float u) {
  const float bowRun = 0.28f - 0.1f * h.bowFullness;
  if (u > 1 - bowRun) {
    const float x = (u - (1 - bowRun)) / bowRun;
    return std::pow(std::max(0.0f, 1 - x * x), 0.5f + 0.5f * (1 - h.bowFullness));
  }
  if (u < kSternRun) return std::pow(std::sin(0.5f * kPi * u / kSternRun), 0.9f);
  return 1;
}

// A point of the hull's skin: u along it from the stern, angle round the section from the starboard side.
Vec3 hullPoint(const HullLines& h, float u, float angle) {
  const float r = hullRadius(h, u), e = 2 / kHullSquareness;
  return Vec3(0.5f * h.beam * r * signedPow(std::cos(angle), e), 0.5f * h.height * r * signedPow(std::sin(angle), e),
              h.length * (u - 0.5f));
}

// The hull's top at a station, above its axis.
float hullTop(const HullLines& h, float u) { return 0.5f * h.height * hullRadius(h, u); }

// The casing's deck height at a station: level over the middle, where the dock fits the guns; aft it follows
// the hull down to the stern, forward it rises with the sheer, standing clear above the round bow.
float casingTop(const HullLines& h, float u) {
  if (u < kLevelAft) {
    const float drop = 0.5f * h.height - hullTop(h, u);
    return deckHeight(h) - drop * std::min(1.0f, (kLevelAft - u) / 0.1f);
  }
  const float bow = std::max(0.0f, (u - kLevelFore) / (kCasingBow - kLevelFore));
  return deckHeight(h) + h.sheer * h.height * bow * bow;
}

// The casing's half-width at a station: pointed at the bow, narrowing aft with the hull.
float casingHalfWidth(const HullLines& h, float u) {
  const float bow = std::pow(std::clamp((kCasingBow - u) / 0.14f, 0.0f, 1.0f), 0.7f);
  const float width = 0.5f * h.casingWidth * h.beam * bow;
  return u < kLevelAft ? std::min(width, 0.35f * h.beam * hullRadius(h, u)) : width;
}

// A point of the tower's outline at height share s (0 at the foot) and angle from the bow direction.
Vec3 towerPoint(const TowerLines& t, float s, float angle) {
  const float e = 2 / t.squareness;
  const float c = std::cos(angle);
  const float halfLength = 0.5f * t.length * (c < 0 ? t.aftStretch : 1.0f);
  const float foot = 1 - s;
  const float scale = (1 + t.flare * foot * foot * foot) * (1 - 0.04f * s);
  return Vec3(0.5f * t.width * signedPow(std::sin(angle), e) * scale, -kTowerFoot + (t.height + kTowerFoot) * s,
              halfLength * signedPow(c, e) * scale);
}
}  // namespace

float deckHeight(const HullLines& h) { return 0.5f * h.height + kDeckAboveHull; }

void addHull(MeshBuilder& m, const HullLines& h, Color topsides, Color bottom) {
  // Angles run downward round each half so the skin faces out.
  auto band = [&](float from, float to) {
    return [&h, from, to](float u, float v) { return hullPoint(h, u, to + (from - to) * v); };
  };
  m.surface(kHullStations, kHullCellsAround, band(kBootTop, kPi - kBootTop), topsides);
  m.surface(kHullStations, kHullCellsAround, band(kPi - kBootTop, kTau + kBootTop), bottom);
}

void addCasing(MeshBuilder& m, const HullLines& h, Color deck, Color sides) {
  std::array<Vec3, 4> prev{};  // port top, starboard top, port foot, starboard foot
  for (int i = 0; i <= kCasingStations; ++i) {
    const float u = kCasingAft + (kCasingBow - kCasingAft) * static_cast<float>(i) / kCasingStations;
    const float z = h.length * (u - 0.5f), w = casingHalfWidth(h, u), top = casingTop(h, u);
    // The sides reach down into the hull; at the bow they meet in a stem down to the hull's top.
    const float foot = 0.6f * hullTop(h, u);
    const std::array<Vec3, 4> cur{Vec3(-w, top, z), Vec3(w, top, z), Vec3(-w * 1.1f, foot, z), Vec3(w * 1.1f, foot, z)};
    if (i == 0) {
      m.quad(cur[2], cur[0], cur[1], cur[3], sides);  // the after end
    } else {
      m.quad(prev[0], cur[0], cur[1], prev[1], deck);
      m.quad(prev[3], prev[1], cur[1], cur[3], sides);
      m.quad(prev[2], cur[2], cur[0], prev[0], sides);
    }
    prev = cur;
  }
}

void addTower(MeshBuilder& m, const TowerLines& t, float periscopeAft, Color steel, Color deck, Color rail) {
  m.surface(kTowerRings, kTowerCells, [&](float u, float v) { return towerPoint(t, u, -kTau * v); }, steel);
  // The bridge deck: a fan over the top, facing up.
  const Vec3 middle(0, t.height, 0);
  for (int j = 0; j < kTowerCells; ++j) {
    const float a0 = -kTau * static_cast<float>(j) / kTowerCells, a1 = -kTau * static_cast<float>(j + 1) / kTowerCells;
    m.triangle(middle, towerPoint(t, 1, a1), towerPoint(t, 1, a0), deck);
  }
  auto rim = [&](float angle, float inset) {
    const Vec3 p = towerPoint(t, 1, angle);
    return Vec3(p.x * inset, t.height, p.z * inset);
  };
  if (t.screen > 0) {
    m.surface(1, 8, [&](float u, float v) {
      const Vec3 p = rim(kScreenReach - 2 * kScreenReach * v, 1 + 0.1f * u);
      return p + Vec3(0, t.screen * u, 0);
    }, steel);
  }
  // Rails round the sides and the after end, from one end of the screen to the other.
  const float railUp = std::max(kRailHeight, t.screen);
  Vec3 last{};
  for (int k = 0; k < kRailPosts; ++k) {
    const float a = kScreenReach + (kTau - 2 * kScreenReach) * static_cast<float>(k) / (kRailPosts - 1);
    const Vec3 foot = rim(a, 0.96f), head = foot + Vec3(0, railUp, 0);
    m.rod(foot, head, kRailRadius, 4, rail);
    if (k > 0) {
      m.rod(last, head, kRailRadius, 4, rail);
      m.rod(last - Vec3(0, railUp * 0.5f, 0), head - Vec3(0, railUp * 0.5f, 0), kRailRadius, 4, rail);
    }
    last = head;
  }
  for (int p = 0; p < t.periscopes; ++p) {
    const Vec3 at(0, t.height, -periscopeAft - kSecondPeriscopeAft * static_cast<float>(p));
    m.cylinderY(at, kStandardRadius, 0, kStandardHeight, 10, steel);
    if (p == 0) continue;  // the first periscope trains on its own
    m.cylinderY(at, kPeriscopeRadius, kStandardHeight, kSecondPeriscopeHeight, 6, rail);
    m.box(at + Vec3(0, kSecondPeriscopeHeight, 0.008f), Vec3(0.026f, 0.03f, 0.034f), rail);
  }
}

void addScrewGuard(MeshBuilder& m, Vec3 screw, float radius, float side, Color color) {
  constexpr float kBar = 0.008f;
  const float r = radius + 0.02f;
  if (side == 0) {
    // A skeg under the screw from the keel ahead of it to the rudder's heel.
    const Vec3 keel = screw + Vec3(0, 0, 0.3f), under = screw + Vec3(0, -r, 0.06f), heel = screw + Vec3(0, -r, -0.1f);
    m.rod(keel, under, kBar, 4, color).rod(under, heel, kBar, 4, color);
    m.rod(heel, screw + Vec3(0, 0, -0.1f), kBar, 4, color);
    return;
  }
  // An outboard hoop round the screw's disc, stayed back to the hull above and below.
  constexpr int kSteps = 5;
  Vec3 prev = screw + Vec3(0, r, 0);
  for (int i = 1; i <= kSteps; ++i) {
    const float a = 0.5f * kPi - kPi * static_cast<float>(i) / kSteps;
    const Vec3 p = screw + Vec3(side * r * std::cos(a), r * std::sin(a), 0);
    m.rod(prev, p, kBar, 4, color);
    prev = p;
  }
  m.rod(screw + Vec3(0, r, 0), Vec3(side * 0.03f, screw.y + r * 0.6f, screw.z + 0.12f), kBar, 4, color);
  m.rod(prev, Vec3(side * 0.03f, screw.y - r * 0.6f, screw.z + 0.12f), kBar, 4, color);
  // The shaft from the hull out to the hub.
  m.rod(screw, Vec3(side * 0.02f, screw.y + 0.02f, screw.z + 0.35f), 0.012f, 6, color);
}

void addScrew(MeshBuilder& m, float radius, Color color) {
  m.cylinderZ(Vec3(0.0f), 0.022f, 0.012f, -0.03f, 0.03f, 8, color);
  for (int k = 0; k < 3; ++k) {
    const Quat turn = glm::angleAxis(kTau * static_cast<float>(k) / 3, Vec3(0, 0, 1));
    const Quat pitch = glm::angleAxis(0.5f, Vec3(0, 1, 0));
    m.box(turn * Vec3(0, radius * 0.55f, 0), Vec3(0.06f, radius * 0.9f, 0.006f), color, turn * pitch);
  }
}

}  // namespace ballast
