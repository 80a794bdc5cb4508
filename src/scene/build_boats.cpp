#include <array>
#include <cmath>
#include <string>

#include "boat/boat_class.h"
#include "dock/office.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "scene/model_parts.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kHull{0.33f, 0.37f, 0.35f, 1};
constexpr Color kBottom{0.42f, 0.16f, 0.12f, 1};  // red anti-fouling below the waterline
constexpr Color kDeck{0.24f, 0.2f, 0.16f, 1};     // wooden casing
constexpr Color kBrass{0.71f, 0.55f, 0.26f, 1};
constexpr Color kTower{0.36f, 0.40f, 0.38f, 1};
// How far aft of the bridge's eye point the periscope stands.
constexpr float kPeriscopeAft = 0.05f;
// The periscope's height above the tower.
constexpr float kPeriscopeHeight = 0.35f;

// Body settings shared by the five boats: light drag ahead, heavy drag sideways and up and down, so the
// thrust gives the class's top speed while depth keeping settles within its band and turns do not skid.
constexpr float kDrag = 0.2f;
constexpr float kAngularDrag = 0.8f;
const Vec3 kAxisDrag(2.0f, 1.5f, 0.0f);

// Tube mouths: this far ahead of the bow, and this far apart sideways on two-tube boats.
constexpr float kTubeReach = 0.4f, kTwinTubeOffset = 0.07f;
// A collar holds its torpedo this far ahead of its pivot (in its own units) at 1.2 times its size.
constexpr float kCollarArm = 1.62f, kCollarScale = 1 / 1.2f;

// The shape of one boat class, world units.
struct Hull {
  const char* templateName;
  Ref<GameObject> Office::*field;
  float length, beam, height;
  float towerAt;  // tower's place along the hull, fraction from the stern
  int propellers;
  int tubes;      // bow tubes; 0 for the drop-collar boat
  bool collars;
};
constexpr std::array<Hull, 5> kHulls{{
    {"sudakPref", &Office::sudakPref, 2.2f, 0.42f, 0.45f, 0.55f, 1, 1, false},
    {"minogaPref", &Office::minogaPref, 2.5f, 0.45f, 0.5f, 0.5f, 1, 2, false},
    {"kasatkaPref", &Office::kasatkaPref, 2.6f, 0.5f, 0.5f, 0.52f, 1, 0, true},
    {"karasPref", &Office::karasPref, 3.2f, 0.55f, 0.55f, 0.5f, 2, 1, false},
    {"agPref", &Office::agPref, 3.9f, 0.58f, 0.6f, 0.5f, 2, 2, false},
}};

// A spindle hull: blunt bow, fine stern.
float hullProfile(float t) {
  const float s = std::sin(3.14159265f * std::pow(t, 0.8f));
  return std::pow(std::max(0.0f, s), 0.55f);
}

// The deck casing along the top: flat, tapering to both ends.
float casingProfile(float t) { return std::pow(std::max(0.0f, std::sin(3.14159265f * t)), 0.35f); }

BoatClass& addBoatClass(GameObject& o, int classNumber) {
  switch (classNumber) {
    case 1: return o.add<SudakMove>();
    case 2: return o.add<MinogaMove>();
    case 3: return o.add<KasatkaMove>();
    case 4: return o.add<KarpMove>();
    default: return o.add<MoveAG>();
  }
}

GameObject& buildBoat(Scene& scene, const Hull& h, int classNumber) {
  GameObject& boat = scene.createTemplate(h.templateName);
  const float half = h.length * 0.5f;
  meshPart(boat, MeshBuilder()
                     .loftZ(-half, half, 16, 16, h.beam * 0.5f, h.height * 0.5f, hullProfile, kHull)
                     .loftZ(-half * 0.97f, half * 0.97f, 16, 16, h.beam * 0.49f, h.height * 0.2f, hullProfile, kBottom,
                            Vec3(0, -h.height * 0.3f, 0))
                     .loftZ(-half * 0.85f, half * 0.9f, 10, 8, h.beam * 0.2f, 0.05f, casingProfile, kDeck,
                            Vec3(0, h.height * 0.47f, 0))
                     .box(Vec3(0, -0.02f, half * 0.8f), Vec3(h.beam * 1.3f, 0.015f, 0.08f), kHull)
                     .box(Vec3(0, -0.02f, -half * 0.85f), Vec3(h.beam * 1.1f, 0.015f, 0.08f), kHull)
                     .build());
  auto& rb = boat.add<Rigidbody>();
  rb.setUseGravity(false);
  rb.setDrag(kDrag);
  rb.setAngularDrag(kAngularDrag);
  rb.axisDrag = kAxisDrag;
  rb.setMass(1500);
  auto& hull = boat.add<BoxCollider>();
  hull.size = Vec3(h.beam, h.height, h.length);
  boat.add<AudioSource>();
  BoatClass& cls = addBoatClass(boat, classNumber);

  const float towerZ = -half + h.length * h.towerAt;
  const float towerH = h.height * 0.6f;
  GameObject& tower = part(scene, boat, "tower", Vec3(0, h.height * 0.5f, towerZ));
  const float towerR = h.beam * 0.2f, towerLen = h.length * 0.1f;
  meshPart(tower, MeshBuilder()
                      .box(Vec3(0, towerH * 0.5f, 0), Vec3(2 * towerR, towerH, towerLen), kTower)
                      .cylinderY(Vec3(0, 0, towerLen * 0.5f), towerR, 0, towerH, 10, kTower)
                      .cylinderY(Vec3(0, 0, -towerLen * 0.5f), towerR, 0, towerH * 0.9f, 10, kTower)
                      .box(Vec3(0, towerH, 0), Vec3(2 * towerR, 0.015f, towerLen + 1.6f * towerR), kDeck)
                      .build());
  part(scene, boat, "PointRubka", Vec3(0, h.height * 0.5f + towerH + 0.12f, towerZ));
  // The periscope stands on its own z axis and trains about it; its eyepiece is at the head. It stands just aft
  // of the bridge's eye point, so the view forward from the tower is clear of it.
  GameObject& periscope =
      part(scene, boat, "Periscope", Vec3(0, h.height * 0.5f + towerH, towerZ - kPeriscopeAft));
  periscope.transform().setLocalEulerAngles(Vec3(-90, 0, 0));
  meshPart(periscope, MeshBuilder()
                          .cylinderZ(Vec3(0.0f), 0.012f, 0.012f, 0, kPeriscopeHeight, 6, kDeck)
                          .box(Vec3(0, -0.012f, kPeriscopeHeight), Vec3(0.03f, 0.04f, 0.035f), kDeck)
                          .build());
  part(scene, periscope, "PointPeriscope", Vec3(0, 0, kPeriscopeHeight));

  GameObject& rudder = part(scene, boat, "Rul", Vec3(0, 0, -half - 0.05f));
  meshPart(rudder, MeshBuilder().box(Vec3(0.0f), Vec3(0.02f, 0.18f, 0.16f), kHull).build());
  for (int i = 0; i < h.propellers; ++i) {
    const float x = h.propellers == 1 ? 0.0f : (i == 0 ? -0.12f : 0.12f);
    GameObject& vint = part(scene, boat, "vint" + std::to_string(i + 1), Vec3(x, -0.05f, -half + 0.02f));
    meshPart(vint, MeshBuilder()
                       .box(Vec3(0.0f), Vec3(0.22f, 0.04f, 0.01f), kBrass)
                       .box(Vec3(0.0f), Vec3(0.04f, 0.22f, 0.01f), kBrass)
                       .build());
    (i == 0 ? cls.vint1 : cls.vint2) = &vint;
  }
  GameObject& motor = part(scene, boat, "motor", Vec3(0, 0, -half * 0.5f));
  auto& engine = motor.add<AudioSource>();
  engine.clip = "engine";
  engine.loop = true;
  engine.volume = 0.5f;
  cls.motorObj = &motor;

  // Tube mouths stand clear of the bow, so a torpedo leaves without touching its own boat.
  const float tubeX = h.tubes >= 2 ? kTwinTubeOffset : 0.0f;
  if (h.tubes >= 1) part(scene, boat, "Torpedo", Vec3(-tubeX, -0.05f, half + kTubeReach));
  if (h.tubes >= 2) part(scene, boat, "Torpedo2", Vec3(tubeX, -0.05f, half + kTubeReach));
  if (h.collars) {
    // Collars 1 and 2 hang to port, 3 and 4 to starboard; each pivots well aft of its torpedo, whose
    // hanging scale it cancels so a released torpedo runs at its true size.
    for (int i = 0; i < 4; ++i) {
      const float side = i < 2 ? -1.0f : 1.0f;
      const float torpedoZ = i % 2 == 0 ? half * 0.35f : -half * 0.3f;
      GameObject& collar = part(scene, boat, "TorpedoDg" + std::to_string(i + 1),
                                Vec3(side * (h.beam * 0.5f + 0.05f), 0.05f, torpedoZ - kCollarArm * kCollarScale));
      collar.transform().setLocalScale(Vec3(kCollarScale));
    }
  }
  GameObject& wake = part(scene, boat, "Sled", Vec3(0, 0.1f, -half));
  auto& spray = wake.add<ParticleSystem>();
  spray.kind = ParticleKind::Wake;
  spray.maxParticles = 150;
  spray.emissionRate = 30;
  return boat;
}
}  // namespace

void buildBoatTemplates(Scene& scene, SceneParts& parts) {
  for (size_t i = 0; i < kHulls.size(); ++i) {
    GameObject& boat = buildBoat(scene, kHulls[i], static_cast<int>(i) + 1);
    parts.office->*kHulls[i].field = &boat;
  }
}

}  // namespace ballast
