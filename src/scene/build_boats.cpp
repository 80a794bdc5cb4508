#include <array>
#include <string>

#include "boat/boat_class.h"
#include "dock/office.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "scene/boat_shapes.h"
#include "scene/model_parts.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kHull{0.33f, 0.37f, 0.35f, 1};
constexpr Color kBottom{0.42f, 0.16f, 0.12f, 1};  // red anti-fouling below the waterline
constexpr Color kDeck{0.24f, 0.2f, 0.16f, 1};     // wooden casing
constexpr Color kBrass{0.71f, 0.55f, 0.26f, 1};
constexpr Color kTower{0.36f, 0.40f, 0.38f, 1};
constexpr Color kIron{0.14f, 0.15f, 0.15f, 1};  // rails, guards, periscopes
// How far aft of the bridge's eye point the periscope stands.
constexpr float kPeriscopeAft = 0.05f;
// The periscope's height above the tower.
constexpr float kPeriscopeHeight = 0.6f;

// Body settings shared by the five boats: light drag ahead, heavy drag sideways and up and down, so the
// thrust gives the class's top speed while depth keeping settles within its band and turns do not skid.
constexpr float kDrag = 0.2f;
constexpr float kAngularDrag = 0.8f;
const Vec3 kAxisDrag(2.0f, 1.5f, 0.0f);

// Tube mouths: this far ahead of the bow, and this far apart sideways on two-tube boats.
constexpr float kTubeReach = 0.4f, kTwinTubeOffset = 0.07f;
// A collar holds its torpedo this far ahead of its pivot (in its own units) at 1.2 times its size.
constexpr float kCollarArm = 1.62f, kCollarScale = 1 / 1.2f;
// Its two clamps (own units): this far either side of the torpedo's middle, round it, and reaching to the hull.
const Vec3 kCollarHold(0, 0, kCollarArm);
constexpr float kCollarClampSpread = 0.2f, kCollarClampRadius = 0.044f, kCollarClampWidth = 0.02f;
constexpr float kCollarBracket = 0.075f;
// Screws: blade tip radius, and how far apart twin screws turn.
constexpr float kScrewRadius = 0.1f, kTwinScrewOffset = 0.12f;

// The shape of one boat class: each has its own length, bow, sheer and tower, so the five tell apart at a glance.
struct Hull {
  const char* templateName;
  Ref<GameObject> Office::*field;
  HullLines lines;
  TowerLines tower;
  float towerAt;  // tower's place along the hull, fraction from the stern
  int propellers;
  int tubes;      // bow tubes; 0 for the drop-collar boat
  bool collars;
};
constexpr std::array<Hull, 5> kHulls{{
    // a short round-bowed boat with a low drum of a tower and one periscope
    {"sudakPref", &Office::sudakPref, {2.2f, 0.42f, 0.45f, 1.0f, 0.1f, 0.45f},
     {0.17f, 0.16f, 0.245f, 2, 1, 0.1f, 0, 1}, 0.55f, 1, 1, false},
    // a long low oval tower with a low screen
    {"minogaPref", &Office::minogaPref, {2.5f, 0.45f, 0.5f, 0.7f, 0.18f, 0.5f},
     {0.38f, 0.2f, 0.2f, 2.6f, 1.1f, 0.15f, 0.05f, 2}, 0.5f, 1, 2, false},
    // a tall narrow tower flared at its foot; the collars hang alongside
    {"kasatkaPref", &Office::kasatkaPref, {2.6f, 0.5f, 0.5f, 0.6f, 0.14f, 0.4f},
     {0.22f, 0.18f, 0.4f, 2, 1, 0.35f, 0.05f, 2}, 0.52f, 1, 0, true},
    // a long boat with a high square-cornered bridge and twin screws
    {"karasPref", &Office::karasPref, {3.2f, 0.55f, 0.55f, 0.4f, 0.22f, 0.55f},
     {0.5f, 0.25f, 0.34f, 3.5f, 1, 0.2f, 0.06f, 2}, 0.5f, 2, 1, false},
    // the longest, finest boat: a streamlined tower faired into the casing aft, twin screws
    {"agPref", &Office::agPref, {3.9f, 0.58f, 0.6f, 0.3f, 0.2f, 0.5f},
     {0.4f, 0.22f, 0.3f, 2.2f, 2.2f, 0.45f, 0.06f, 2}, 0.5f, 2, 2, false},
}};

BoatClass& addBoatClass(GameObject& o, int classNumber) {
  switch (classNumber) {
    case 1: return o.add<SudakMove>();
    case 2: return o.add<MinogaMove>();
    case 3: return o.add<KasatkaMove>();
    case 4: return o.add<KarpMove>();
    default: return o.add<MoveAG>();
  }
}

// Screw i's side: 0 for a single screw, -1 port and +1 starboard for twins; and where it turns.
float screwSide(const Hull& h, int i) { return h.propellers == 1 ? 0.0f : (i == 0 ? -1.0f : 1.0f); }
Vec3 screwAt(const Hull& h, int i) {
  return Vec3(screwSide(h, i) * kTwinScrewOffset, -0.05f, -h.lines.length * 0.5f + 0.02f);
}

// A collar's clamps round its torpedo and the brackets to the hull, in the collar's own (scaled) frame.
std::shared_ptr<Mesh> collarMesh(float side) {
  MeshBuilder m;
  for (float along : {-kCollarClampSpread, kCollarClampSpread}) {
    const Vec3 at = kCollarHold + Vec3(0, 0, along);
    m.cylinderZ(at, kCollarClampRadius, kCollarClampRadius, -kCollarClampWidth, kCollarClampWidth, 10, kIron);
    m.rod(at - Vec3(side * kCollarClampRadius, 0, 0), at - Vec3(side * kCollarBracket, 0, 0), 0.01f, 4, kIron);
  }
  return m.build();
}

GameObject& buildBoat(Scene& scene, const Hull& h, int classNumber) {
  GameObject& boat = scene.createTemplate(h.templateName);
  const HullLines& lines = h.lines;
  const float half = lines.length * 0.5f;
  MeshBuilder body;
  addHull(body, lines, kHull, kBottom);
  addCasing(body, lines, kDeck, kHull);
  // hydroplanes at the bow and the stern
  body.box(Vec3(0, -0.02f, half * 0.8f), Vec3(lines.beam * 1.3f, 0.012f, 0.07f), kHull)
      .box(Vec3(0, -0.02f, -half * 0.85f), Vec3(lines.beam * 1.1f, 0.012f, 0.08f), kHull);
  for (int i = 0; i < h.propellers; ++i) addScrewGuard(body, screwAt(h, i), kScrewRadius, screwSide(h, i), kIron);
  meshPart(boat, body.build());
  auto& rb = boat.add<Rigidbody>();
  rb.setUseGravity(false);
  rb.setDrag(kDrag);
  rb.setAngularDrag(kAngularDrag);
  rb.axisDrag = kAxisDrag;
  rb.setMass(1500);
  auto& hull = boat.add<BoxCollider>();
  hull.size = Vec3(lines.beam, lines.height, lines.length);
  boat.add<AudioSource>();
  BoatClass& cls = addBoatClass(boat, classNumber);

  const float towerZ = -half + lines.length * h.towerAt;
  const float deck = deckHeight(lines), bridge = deck + h.tower.height;
  GameObject& tower = part(scene, boat, "tower", Vec3(0, deck, towerZ));
  MeshBuilder t;
  addTower(t, h.tower, kPeriscopeAft, kTower, kDeck, kIron);
  meshPart(tower, t.build());
  part(scene, boat, "PointRubka", Vec3(0, bridge + 0.12f, towerZ));
  // The periscope stands on its own z axis and trains about it; its eyepiece is at the head. It stands just aft
  // of the bridge's eye point, so the view forward from the tower is clear of it.
  GameObject& periscope = part(scene, boat, "Periscope", Vec3(0, bridge, towerZ - kPeriscopeAft));
  periscope.transform().setLocalEulerAngles(Vec3(-90, 0, 0));
  meshPart(periscope, MeshBuilder()
                          .cylinderZ(Vec3(0.0f), kPeriscopeRadius, kPeriscopeRadius, 0, kPeriscopeHeight, 8, kIron)
                          .box(Vec3(0, -0.012f, kPeriscopeHeight), Vec3(0.03f, 0.04f, 0.035f), kIron)
                          .build());
  part(scene, periscope, "PointPeriscope", Vec3(0, 0, kPeriscopeHeight));

  GameObject& rudder = part(scene, boat, "Rul", Vec3(0, 0, -half - 0.05f));
  meshPart(rudder, MeshBuilder().box(Vec3(0, -0.01f, -0.02f), Vec3(0.015f, 0.16f, 0.1f), kHull).build());
  for (int i = 0; i < h.propellers; ++i) {
    GameObject& vint = part(scene, boat, "vint" + std::to_string(i + 1), screwAt(h, i));
    MeshBuilder screw;
    addScrew(screw, kScrewRadius, kBrass);
    meshPart(vint, screw.build());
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
                                Vec3(side * (lines.beam * 0.5f + 0.05f), 0.05f, torpedoZ - kCollarArm * kCollarScale));
      collar.transform().setLocalScale(Vec3(kCollarScale));
      meshPart(collar, collarMesh(side));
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
