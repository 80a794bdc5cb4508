#include "scene/ship_models.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/mesh_builder.h"

namespace ballast {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr int kStations = 18;

// Paint.
constexpr Color kBlackHull{0.12f, 0.12f, 0.13f, 1};
constexpr Color kRedBottom{0.52f, 0.14f, 0.1f, 1};
constexpr Color kWoodDeck{0.46f, 0.37f, 0.26f, 1};
constexpr Color kWhite{0.88f, 0.87f, 0.83f, 1};
constexpr Color kBuff{0.72f, 0.55f, 0.3f, 1};
constexpr Color kSoot{0.08f, 0.08f, 0.08f, 1};
constexpr Color kMastBrown{0.36f, 0.27f, 0.18f, 1};
constexpr Color kHatch{0.22f, 0.2f, 0.17f, 1};
constexpr Color kRust{0.45f, 0.26f, 0.16f, 1};
constexpr Color kGreenBand{0.1f, 0.55f, 0.25f, 1};
constexpr Color kCrossRed{0.8f, 0.08f, 0.08f, 1};
constexpr Color kWarGrey{0.47f, 0.5f, 0.52f, 1};
constexpr Color kWarDeck{0.36f, 0.37f, 0.37f, 1};
constexpr Color kDarkGrey{0.3f, 0.32f, 0.33f, 1};
constexpr Color kBrass{0.71f, 0.55f, 0.26f, 1};

// A hull: its size, how its deck rises to the ends, how fine its ends are, and its paint.
struct HullShape {
  float length, beam, depth, freeboard;
  float sheerBow, sheerStern;  // rise of the deck edge at the stem and the stern
  float sternWidth;            // half-width at the stern, as a part of the beam
  float bowFine;               // the higher, the fuller the bow
  Color topside, band, bottom, deck;
  float bandLow = 0.3f, bandHigh = 0.6f;  // the band between these parts of the freeboard
};

// The part of the half-beam at t from stern (0) to stem (1).
float halfWidth(const HullShape& h, float t) {
  if (t < 0.2f) return h.sternWidth + (1 - h.sternWidth) * std::sin(t / 0.2f * kHalfPi);
  if (t < 0.6f) return 1;
  return 1 - std::pow((t - 0.6f) / 0.4f, h.bowFine);
}

// Height of the deck edge above the waterline at t.
float deckRise(const HullShape& h, float t) {
  const float fore = std::max(0.0f, (t - 0.5f) / 0.5f), aft = std::max(0.0f, (0.5f - t) / 0.5f);
  return h.freeboard + h.sheerBow * fore * fore + h.sheerStern * aft * aft;
}

// A quad turned so that it faces away from a point inside the body.
void outQuad(MeshBuilder& mb, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color col, Vec3 inside) {
  Vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, n) < 1e-12f) n = glm::cross(c - a, d - a);
  if (glm::dot(n, (a + b + c + d) * 0.25f - inside) < 0) mb.quad(a, d, c, b, col);
  else mb.quad(a, b, c, d, col);
}

// One side's section at a station, from the deck edge down to the keel, with the paint of each strip below it.
void section(const HullShape& h, float t, float wl, float side, Vec3* pts) {
  const float w = 0.5f * h.beam * halfWidth(h, t) * side;
  const float z = -0.5f * h.length + h.length * t;
  const float rise = deckRise(h, t);
  // the forefoot rises toward the stem
  const float depth = h.depth * (t > 0.85f ? 1 - 0.5f * (t - 0.85f) / 0.15f : 1);
  pts[0] = {w, wl + rise, z};
  pts[1] = {w, wl + h.freeboard * h.bandHigh, z};
  pts[2] = {w, wl + h.freeboard * h.bandLow, z};
  pts[3] = {w * 0.98f, wl, z};
  pts[4] = {w * 0.85f, wl - depth * 0.75f, z};
  pts[5] = {w * 0.35f, wl - depth, z};
  pts[6] = {0, wl - depth, z};
}

void addHull(MeshBuilder& mb, const HullShape& h, float wl) {
  const Color strip[6] = {h.topside, h.band, h.topside, h.bottom, h.bottom, h.bottom};
  for (float side : {-1.0f, 1.0f}) {
    Vec3 a[7], b[7];
    for (int i = 0; i < kStations; ++i) {
      const float t0 = static_cast<float>(i) / kStations, t1 = static_cast<float>(i + 1) / kStations;
      section(h, t0, wl, side, a);
      section(h, t1, wl, side, b);
      for (int k = 0; k < 6; ++k) {
        const Vec3 inside(0, wl - h.depth * 0.3f, a[k].z);
        outQuad(mb, a[k], b[k], b[k + 1], a[k + 1], strip[k], inside);
      }
      // the deck, from this side to the centreline
      outQuad(mb, a[0], b[0], Vec3(0, b[0].y, b[0].z), Vec3(0, a[0].y, a[0].z), h.deck, Vec3(0, wl, a[0].z));
    }
    // the transom
    section(h, 0, wl, side, a);
    for (int k = 0; k < 6; ++k) {
      const Vec3 centre(0, a[k].y, a[k].z), next(0, a[k + 1].y, a[k + 1].z);
      outQuad(mb, a[k], a[k + 1], next, centre, k < 3 ? h.topside : h.bottom, Vec3(0, wl, a[k].z + 1));
    }
  }
}

// A block of upperworks standing on the deck.
void block(MeshBuilder& mb, float deckY, float z, float len, float width, float height, Color col) {
  mb.box(Vec3(0, deckY + height * 0.5f, z), Vec3(width, height, len), col);
}

// A funnel from its base; returns its top.
Vec3 funnel(MeshBuilder& mb, float baseY, float z, float radius, float height, Color body, Color top) {
  mb.cylinderY(Vec3(0, baseY, z), radius, 0, height * 0.82f, 10, body);
  mb.cylinderY(Vec3(0, baseY, z), radius * 1.03f, height * 0.82f, height, 10, top);
  return Vec3(0, baseY + height, z);
}

// A mast with a yard and, for cargo ships, a derrick leaning toward the hatch beside it.
void mast(MeshBuilder& mb, float baseY, float z, float height, float yard, Color col, float derrickToward = 0) {
  mb.cylinderY(Vec3(0, baseY, z), 0.045f, 0, height, 6, col);
  mb.box(Vec3(0, baseY + height * 0.78f, z), Vec3(yard, 0.035f, 0.035f), col);
  if (derrickToward != 0) {
    const float len = height * 0.55f;
    const Quat lean = glm::angleAxis(derrickToward * 1.05f, Vec3(1, 0, 0));
    mb.box(Vec3(0, baseY + 0.25f, z) + lean * Vec3(0, len * 0.5f, 0), Vec3(0.03f, len, 0.03f), col, lean);
  }
}

// Lifeboats along both sides of a boat deck.
void lifeboats(MeshBuilder& mb, float deckY, float z0, float z1, int perSide, float halfBeam) {
  for (int i = 0; i < perSide; ++i) {
    const float z = z0 + (z1 - z0) * (perSide == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(perSide - 1));
    for (float side : {-1.0f, 1.0f}) mb.box(Vec3(side * halfBeam * 0.8f, deckY + 0.08f, z), Vec3(0.14f, 0.1f, 0.55f), kWhite);
  }
}

// A red cross on a white ground, laid flat against a side or the deck.
void redCross(MeshBuilder& mb, Vec3 at, float size, Quat facing) {
  mb.box(at, Vec3(size, size * 0.3f, 0.01f), kCrossRed, facing);
  mb.box(at, Vec3(size * 0.3f, size, 0.01f), kCrossRed, facing);
}

float sideAt(const HullShape& h, float z) { return 0.5f * h.beam * halfWidth(h, z / h.length + 0.5f); }

ShipModel finish(MeshBuilder& mb, const HullShape& h, float wl) {
  ShipModel m;
  m.mesh = mb.build();
  m.length = h.length;
  m.beam = h.beam;
  m.waterline = wl;
  m.keel = wl - h.depth;
  m.deck = wl + h.freeboard;
  return m;
}

// A tramp steamer: forecastle, bridge amidships with the funnel, poop, two masts with derricks over the hatches.
ShipModel cargoShip(float wl, bool collier, bool armed) {
  const HullShape h{.length = 12, .beam = 1.7f, .depth = 0.75f, .freeboard = 0.75f, .sheerBow = 0.45f,
                    .sheerStern = 0.25f, .sternWidth = 0.55f, .bowFine = 1.7f, .topside = kBlackHull,
                    .band = kBlackHull, .bottom = kRedBottom, .deck = kWoodDeck};
  MeshBuilder mb;
  addHull(mb, h, wl);
  const float deck = wl + h.freeboard;
  const Color works = collier ? kRust : kWhite;
  block(mb, deck, 4.9f, 1.6f, 1.3f, 0.45f, kBlackHull);   // forecastle
  block(mb, deck, -5.0f, 1.6f, 1.45f, 0.4f, kBlackHull);  // poop
  const float bridgeZ = collier ? 0.6f : 0.2f;
  block(mb, deck, bridgeZ, 2.2f, 1.35f, 0.55f, works);
  block(mb, deck + 0.55f, bridgeZ + 0.5f, 0.8f, 1.1f, 0.35f, works);  // wheelhouse
  for (float z : {2.7f, -2.4f}) block(mb, deck, z, 1.2f, 0.9f, 0.12f, kHatch);
  // the collier keeps its engines aft, under a tall black funnel
  const float funnelZ = collier ? -4.6f : -0.5f;
  const float funnelBase = collier ? deck + 0.4f : deck + 0.55f;
  const Vec3 top = funnel(mb, funnelBase, funnelZ, 0.26f, collier ? 1.5f : 1.25f, collier ? kSoot : kBuff, kSoot);
  mast(mb, deck + 0.45f, 3.9f, 2.6f, 1.2f, kMastBrown, -1);
  mast(mb, deck, collier ? -2.8f : -3.6f, 2.4f, 1.1f, kMastBrown, 1);
  if (armed) block(mb, deck + 0.4f, -5.3f, 0.6f, 0.6f, 0.06f, kDarkGrey);
  ShipModel m = finish(mb, h, wl);
  m.funnelTops = {top};
  m.fireSpots = {Vec3(0, deck + 0.1f, 2.7f), Vec3(0, deck + 0.6f, bridgeZ), Vec3(0, deck + 0.1f, -2.4f)};
  m.gunMount = Vec3(0, deck + 0.46f, -5.3f);
  return m;
}

// A two-deck liner with four funnels; as a hospital ship white with a green band and red crosses.
ShipModel liner(float wl, bool hospital) {
  const HullShape h{.length = 16, .beam = 2.0f, .depth = 0.9f, .freeboard = 1.3f, .sheerBow = 0.35f,
                    .sheerStern = 0.15f, .sternWidth = 0.5f, .bowFine = 1.5f,
                    .topside = hospital ? kWhite : kBlackHull, .band = hospital ? kGreenBand : kBlackHull,
                    .bottom = kRedBottom, .deck = kWoodDeck, .bandLow = 0.35f, .bandHigh = 0.55f};
  MeshBuilder mb;
  addHull(mb, h, wl);
  const float deck = wl + h.freeboard;
  block(mb, deck, 0, 10.5f, 1.7f, 0.35f, kWhite);
  block(mb, deck + 0.35f, 0.2f, 8.5f, 1.5f, 0.3f, kWhite);
  block(mb, deck + 0.65f, 4.6f, 0.9f, 1.2f, 0.3f, kWhite);  // bridge
  lifeboats(mb, deck + 0.65f, -3.8f, 3.8f, 5, 0.75f);
  // the funnel tops stand where the liner's smoke is placed
  const float funnelBase = deck + 0.65f;
  std::vector<Vec3> tops;
  const Color body = hospital ? kWhite : kBuff;
  for (float z : {3.56f, 1.158f, -1.092f, -3.34f})
    tops.push_back(funnel(mb, funnelBase, z, 0.3f, 2.367f - funnelBase, body, kSoot));
  mast(mb, deck, 6.4f, 3.2f, 1.0f, kMastBrown);
  mast(mb, deck, -6.0f, 3.0f, 1.0f, kMastBrown);
  if (hospital) {
    for (float side : {-1.0f, 1.0f}) {
      const Quat facing = glm::angleAxis(kHalfPi, Vec3(0, 1, 0));
      for (float z : {-2.2f, 2.2f})
        redCross(mb, Vec3(side * (sideAt(h, z) + 0.012f), wl + h.freeboard * 0.78f, z), 0.55f, facing);
    }
    redCross(mb, Vec3(0, deck + 0.96f, -1.0f), 0.9f, glm::angleAxis(kHalfPi, Vec3(1, 0, 0)));
  }
  ShipModel m = finish(mb, h, wl);
  m.funnelTops = tops;
  m.fireSpots = {Vec3(0, deck + 0.7f, 3.0f), Vec3(0, deck + 0.7f, 0), Vec3(0, deck + 0.7f, -3.0f)};
  return m;
}

// A converted trawler: high bow, wheelhouse and tall funnel amidships, a mast forward, grey.
ShipModel minesweeper(float wl) {
  const HullShape h{.length = 6, .beam = 1.05f, .depth = 0.55f, .freeboard = 0.45f, .sheerBow = 0.4f,
                    .sheerStern = 0.12f, .sternWidth = 0.6f, .bowFine = 1.6f, .topside = kWarGrey,
                    .band = kWarGrey, .bottom = kRedBottom, .deck = kWarDeck};
  MeshBuilder mb;
  addHull(mb, h, wl);
  const float deck = wl + h.freeboard;
  block(mb, deck, 0.4f, 1.2f, 0.75f, 0.45f, kWarGrey);
  block(mb, deck + 0.45f, 0.6f, 0.6f, 0.6f, 0.3f, kDarkGrey);
  const Vec3 top = funnel(mb, deck + 0.45f, -0.35f, 0.13f, 0.95f, kWarGrey, kSoot);
  mast(mb, deck, 1.8f, 1.9f, 0.6f, kDarkGrey);
  block(mb, deck, -2.2f, 0.9f, 0.7f, 0.14f, kDarkGrey);  // sweep gear aft
  ShipModel m = finish(mb, h, wl);
  m.funnelTops = {top};
  m.fireSpots = {Vec3(0, deck + 0.5f, 0.5f), Vec3(0, deck + 0.1f, -1.6f), Vec3(0, deck + 0.1f, 1.4f)};
  return m;
}

// A grey warship: a deckhouse with four funnels, a bridge forward, two masts.
struct WarshipLook {
  HullShape hull;
  float houseZ, houseLength, houseWidth, houseHeight;  // the deckhouse the funnels stand on
  float bridgeZ, bridgeHeight;
  float funnelZ[4], funnelRadius, funnelHeight;
  float foreMastZ, foreMastHeight, aftMastHeight;
  bool torpedoTubes;  // a destroyer's tubes aft; a cruiser carries boats instead
};

const WarshipLook kDestroyerLook{
    .hull = {.length = 15, .beam = 1.5f, .depth = 0.55f, .freeboard = 0.5f, .sheerBow = 0.3f, .sheerStern = 0,
             .sternWidth = 0.5f, .bowFine = 1.25f, .topside = kWarGrey, .band = kWarGrey, .bottom = kRedBottom,
             .deck = kWarDeck},
    .houseZ = 0.8f, .houseLength = 9.0f, .houseWidth = 0.75f, .houseHeight = 0.2f, .bridgeZ = 4.2f,
    .bridgeHeight = 0.55f, .funnelZ = {2.4f, 0.9f, -0.6f, -2.1f}, .funnelRadius = 0.17f, .funnelHeight = 1.1f,
    .foreMastZ = 3.6f, .foreMastHeight = 2.2f, .aftMastHeight = 1.6f, .torpedoTubes = true};
const WarshipLook kCruiserLook{
    .hull = {.length = 18, .beam = 1.9f, .depth = 0.75f, .freeboard = 0.95f, .sheerBow = 0.35f, .sheerStern = 0.05f,
             .sternWidth = 0.5f, .bowFine = 1.3f, .topside = kWarGrey, .band = kWarGrey, .bottom = kRedBottom,
             .deck = kWarDeck},
    .houseZ = 1.5f, .houseLength = 8.0f, .houseWidth = 1.3f, .houseHeight = 0.35f, .bridgeZ = 5.1f,
    .bridgeHeight = 0.55f, .funnelZ = {3.6f, 2.0f, 0.4f, -1.2f}, .funnelRadius = 0.22f, .funnelHeight = 1.3f,
    .foreMastZ = 4.6f, .foreMastHeight = 3.0f, .aftMastHeight = 2.6f, .torpedoTubes = false};

ShipModel warship(float wl, const WarshipLook& w) {
  const HullShape& h = w.hull;
  MeshBuilder mb;
  addHull(mb, h, wl);
  const float deck = wl + h.freeboard;
  const float house = deck + w.houseHeight;
  block(mb, deck, w.houseZ, w.houseLength, w.houseWidth, w.houseHeight, kWarGrey);
  block(mb, house, w.bridgeZ, 0.9f, w.houseWidth * 0.9f, w.bridgeHeight, kDarkGrey);
  std::vector<Vec3> tops;
  for (float z : w.funnelZ) tops.push_back(funnel(mb, house, z, w.funnelRadius, w.funnelHeight, kWarGrey, kSoot));
  mast(mb, house + w.bridgeHeight, w.foreMastZ, w.foreMastHeight, h.beam * 0.5f, kDarkGrey);
  mast(mb, deck, -0.25f * h.length, w.aftMastHeight, h.beam * 0.4f, kDarkGrey);
  if (w.torpedoTubes) {
    for (float z : {-3.4f, -5.6f}) block(mb, deck, z, 0.9f, 0.3f, 0.16f, kDarkGrey);
  } else {
    lifeboats(mb, house, w.funnelZ[3], w.funnelZ[0], 2, w.houseWidth * 0.55f);
  }
  ShipModel m = finish(mb, h, wl);
  m.funnelTops = tops;
  m.fireSpots = {Vec3(0, house + 0.1f, w.bridgeZ - 0.6f), Vec3(0, house, w.funnelZ[1] - 0.7f),
                 Vec3(0, deck + 0.1f, -0.3f * h.length)};
  return m;
}
}  // namespace

ShipModel shipModel(ShipModelKind kind, float waterline) {
  switch (kind) {
    case ShipModelKind::cargo: return cargoShip(waterline, false, false);
    case ShipModelKind::collier: return cargoShip(waterline, true, false);
    case ShipModelKind::armedCargo: return cargoShip(waterline, false, true);
    case ShipModelKind::liner: return liner(waterline, false);
    case ShipModelKind::hospital: return liner(waterline, true);
    case ShipModelKind::minesweeper: return minesweeper(waterline);
    case ShipModelKind::destroyer: return warship(waterline, kDestroyerLook);
    case ShipModelKind::cruiser: return warship(waterline, kCruiserLook);
  }
  return cargoShip(waterline, false, false);
}

std::shared_ptr<Mesh> shipPropellerMesh(float radius) {
  MeshBuilder mb;
  for (int i = 0; i < 3; ++i) {
    const Quat turn = glm::angleAxis(static_cast<float>(i) * 2.0943951f, Vec3(0, 0, 1));
    mb.box(turn * Vec3(0, radius * 0.5f, 0), Vec3(radius * 0.45f, radius, 0.02f), kBrass, turn);
  }
  return mb.cylinderZ(Vec3(0.0f), radius * 0.18f, radius * 0.1f, -0.05f, 0.05f, 8, kBrass).build();
}

std::shared_ptr<Mesh> shipGunMesh() {
  return MeshBuilder()
      .cylinderY(Vec3(0.0f), 0.09f, 0, 0.16f, 8, kDarkGrey)
      .box(Vec3(0, 0.2f, 0.02f), Vec3(0.16f, 0.1f, 0.22f), kDarkGrey)
      .cylinderZ(Vec3(0, 0.2f, 0), 0.025f, 0.022f, 0, 0.45f, 6, kSoot)
      .build();
}

}  // namespace ballast
