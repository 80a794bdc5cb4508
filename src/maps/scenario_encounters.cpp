#include <array>
#include <cmath>
#include <cstdio>

#include "boat/button_manager.h"
#include "maps/map.h"
#include "maps/scenario.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// World units in one map unit.
constexpr float kMapUnit = 19.230768f;
// Convoy speeds, world units a second.
constexpr float kMinConvoySpeed = 0.25f, kMaxConvoySpeed = 0.65f;
// The formation copy is kept this long, game seconds, while its ships get under way.
constexpr float kFormationLife = 5;
// Aircraft come in this high above the water.
constexpr float kAirHeight = 30;
// Aircraft bearing, radians.
constexpr float kMaxAirBearing = 6.28f;

using TemplateField = Ref<GameObject> Scenario::*;

// A ship of a convoy: its template (field and name, for the log) and its marker, 1..6.
struct ConvoyShip {
  TemplateField tpl;
  const char* field;
  int marker;
};
#define SHIP(f, m) ConvoyShip{&Scenario::f, #f, m}
// The compositions 2..8 in the order their ships are made; every other number is a single ship.
constexpr int kFirstConvoy = 2, kLastConvoy = 8, kMaxConvoiNum = 11;
const std::array<std::array<ConvoyShip, 6>, 7> kConvoys{{
    {{SHIP(suh2Sheep, 1), SHIP(suh1Sheep, 2)}},
    {{SHIP(suh1Sheep, 1), SHIP(suh2Sheep, 2), SHIP(coalSheep, 3)}},
    {{SHIP(suh2Sheep, 1), SHIP(suh1Sheep, 2), SHIP(coalSheep, 4)}},
    {{SHIP(suh1Sheep, 1), SHIP(suh1Sheep, 2), SHIP(tral1Sheep, 3), SHIP(tral2Sheep, 4)}},
    {{SHIP(coalSheep, 1), SHIP(suh2Sheep, 2), SHIP(suh2Sheep, 3), SHIP(coalSheep, 4), SHIP(tral1Sheep, 5)}},
    {{SHIP(coalSheep, 1), SHIP(suh2Sheep, 2), SHIP(suh1Sheep, 3), SHIP(suh2Sheep, 4), SHIP(tral2Sheep, 6)}},
    {{SHIP(suh1Sheep, 1), SHIP(suh2Sheep, 2), SHIP(suh2Sheep, 3), SHIP(tral2Sheep, 5), SHIP(coalSheep, 4),
      SHIP(tral1Sheep, 6)}},
}};
#undef SHIP

// The single ship by the draw 0..7: liners and cruisers come twice as often as the rest.
struct SingleShip {
  TemplateField tpl;
  const char* field;
};
constexpr std::array<SingleShip, 8> kSingleShips{{
    {&Scenario::medicSheep, "medicSheep"},
    {&Scenario::lainerSheep, "lainerSheep"},
    {&Scenario::kreisSheep, "kreisSheep"},
    {&Scenario::lainerSheep, "lainerSheep"},
    {&Scenario::coalSheep, "coalSheep"},
    {&Scenario::kreisSheep, "kreisSheep"},
    {&Scenario::tral1Sheep, "tral1Sheep"},
    {&Scenario::esmin2, "esmin2"},
}};

// The formation's markers as the fields that hold them, by marker number 1..6.
constexpr std::array<TemplateField, 6> kMarkers{&Scenario::point1, &Scenario::point2, &Scenario::point3,
                                                &Scenario::point4, &Scenario::point5, &Scenario::point6};
constexpr const char* kMarkerNames[] = {"Sheep1", "Sheep2", "Sheep3", "Sheep4", "Sheep5", "Sheep6"};

// A heading in whole degrees from -180 to 179.
float drawHeading(RandomSource& random) { return static_cast<float>(random.range(-180, 180)); }
}  // namespace

GameObject* Scenario::spawn(const Ref<GameObject>& tpl, const char* field, Vec3 position, float heading) {
  const GameObject* original = tpl.get();
  if (!original) {
    std::fprintf(stderr, "Scenario: no template in %s; that encounter is skipped.\n", field);
    return nullptr;
  }
  GameObject& copy = scene().instantiate(*original, position, quatFromEuler(Vec3(0, heading, 0)));
  copy.setActive(true);
  return &copy;
}

void Scenario::placeShip(const Ref<GameObject>& tpl, const char* field, const Ref<GameObject>& marker,
                         float heading) {
  const GameObject* m = marker.get();
  if (!m) return;
  const Vec3 at = m->transform().position();
  spawn(tpl, field, Vec3(at.x, ButtonManager::highWater, at.z), heading);
}

void Scenario::createConvoi() {
  RandomSource& random = scene().random();
  speedConvoi = random.range(kMinConvoySpeed, kMaxConvoySpeed);
  const float r = Map::rConvoi * kMapUnit;
  const Vec3 at(r * std::cos(Map::angleConvoi), ButtonManager::highWater, r * std::sin(Map::angleConvoi));
  const float heading = drawHeading(random);
  GameObject* formation = spawn(prefConvoi, "prefConvoi", at, heading);
  if (!formation) return;
  // The markers of this copy, not of an older formation that may still be waiting to go.
  for (size_t i = 0; i < kMarkers.size(); ++i) {
    Transform* m = formation->transform().find(kMarkerNames[i]);
    this->*kMarkers[i] = m ? &m->gameObject() : nullptr;
  }
  convoiNum = random.range(1, kMaxConvoiNum + 1);
  if (convoiNum < kFirstConvoy || convoiNum > kLastConvoy) {
    sheep();
    placeShip(curSheep, curSheepField_, point1, heading);
  } else {
    for (const ConvoyShip& s : kConvoys[static_cast<size_t>(convoiNum - kFirstConvoy)])
      if (s.tpl) placeShip(this->*s.tpl, s.field, this->*kMarkers[static_cast<size_t>(s.marker - 1)], heading);
  }
  scene().destroy(*formation, kFormationLife);
}

void Scenario::sheep() {
  const SingleShip& s = kSingleShips[static_cast<size_t>(scene().random().range(0, 8))];
  curSheep = (this->*s.tpl).get();
  curSheepField_ = s.field;
}

void Scenario::createAir() {
  RandomSource& random = scene().random();
  angleCreate = random.range(0.0f, kMaxAirBearing);
  const bool gotha = random.range(0, 10) >= 5;
  const Vec3 at(distAir * std::cos(angleCreate), ButtonManager::highWater + kAirHeight, distAir * std::sin(angleCreate));
  spawn(gotha ? airGotha : airRaf, gotha ? "airGotha" : "airRaf", at, drawHeading(random));
}

}  // namespace ballast
