#include <array>

#include "enemy/air_bomb.h"
#include "enemy/air_gotha2.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "maps/scenario.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "scene/effect_templates.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
// The shape of one biplane, world units, nose along +z: the size of the period's machines beside boats
// 2 to 4 units long, so that a diving aircraft reads in the all-around view.
struct Biplane {
  const char* templateName;
  Ref<GameObject> Scenario::*field;
  float span, length, gap;  // wing span, fuselage length, height between the wings
  float engines;            // 1: a nose engine; 2: one engine on each lower wing
  Color doped, trim;        // fabric and the roundels' or crosses' colour
};
const std::array<Biplane, 2> kBiplanes{{
    // the heavy twin-engined bomber
    {"gothaPref", &Scenario::airGotha, 4.0f, 2.0f, 0.6f, 2, Color{0.55f, 0.56f, 0.47f, 1}, Color{0.1f, 0.1f, 0.1f, 1}},
    // the light single-engined scout
    {"rafPref", &Scenario::airRaf, 3.0f, 2.1f, 0.58f, 1, Color{0.62f, 0.55f, 0.38f, 1}, Color{0.7f, 0.12f, 0.1f, 1}},
}};
// Thin parts as shares of the span: fabric wings and tail, struts and propeller blades.
constexpr float kFabric = 0.009f, kStrut = 0.008f, kBlade = 0.016f;
constexpr Color kWood{0.35f, 0.24f, 0.15f, 1};
constexpr Color kMetal{0.25f, 0.25f, 0.27f, 1};
constexpr Color kFoam{0.92f, 0.95f, 0.97f, 0.9f}, kFlame{1, 0.6f, 0.2f, 1};
constexpr Color kSmoke{0.2f, 0.2f, 0.2f, 0.8f}, kMapRed{1, 0.2f, 0.15f, 1};
// The bomb's mass, and how far below the nose the second terrain ray looks, degrees.
constexpr float kBombMass = 50, kRayDown = 20;
// The bomb, a finned drum about a third of a unit long: its radii at the nose and the tail, half length, fins.
constexpr float kBombRadius = 0.05f, kBombTailRadius = 0.025f, kBombHalf = 0.15f, kBombFins = 0.125f;

std::shared_ptr<Mesh> biplaneMesh(const Biplane& b) {
  const float chord = b.span * 0.16f, half = b.length * 0.5f, body = b.length * 0.1f;
  const float wingY = -body * 0.3f, topY = wingY + b.gap;
  const float fabric = b.span * kFabric, strut = b.span * kStrut, blade = b.span * kBlade;
  MeshBuilder m;
  m.box(Vec3(0, 0, 0), Vec3(body, body, b.length), b.doped)
      .box(Vec3(0, wingY, half * 0.3f), Vec3(b.span, fabric, chord), b.doped)
      .box(Vec3(0, topY, half * 0.35f), Vec3(b.span * 1.05f, fabric, chord), b.doped)
      .box(Vec3(0, 0, -half * 0.92f), Vec3(b.span * 0.34f, fabric, chord * 0.7f), b.doped)
      .box(Vec3(0, body, -half * 0.92f), Vec3(fabric, body * 1.4f, chord * 0.7f), b.doped)
      // a mark on each upper wing tip
      .box(Vec3(b.span * 0.4f, topY + fabric * 0.7f, half * 0.35f), Vec3(chord * 0.6f, fabric * 0.5f, chord * 0.6f),
           b.trim)
      .box(Vec3(-b.span * 0.4f, topY + fabric * 0.7f, half * 0.35f), Vec3(chord * 0.6f, fabric * 0.5f, chord * 0.6f),
           b.trim);
  // struts between the wings, two bays each side
  for (float x : {-0.42f, -0.2f, 0.2f, 0.42f})
    m.box(Vec3(b.span * x, (wingY + topY) * 0.5f, half * 0.32f), Vec3(strut, b.gap, strut), kWood);
  // undercarriage
  for (float x : {-0.12f, 0.12f})
    m.box(Vec3(b.length * x, -body * 1.6f, half * 0.4f), Vec3(b.length * 0.04f, b.length * 0.1f, b.length * 0.1f),
          kMetal);
  if (b.engines < 2) {
    m.box(Vec3(0, 0, half + strut), Vec3(b.span * 0.22f, blade, strut), kWood);
  } else {
    for (float x : {-0.22f, 0.22f}) {
      m.box(Vec3(b.span * x, wingY + body * 0.5f, half * 0.35f), Vec3(body * 0.7f, body * 0.7f, chord * 1.3f), kMetal);
      m.box(Vec3(b.span * x, wingY + body * 0.5f, half * 0.35f - chord * 0.7f), Vec3(b.span * 0.16f, blade, strut),
            kWood);
    }
  }
  return m.build();
}

// A child point of an aircraft, placed in its frame and looking along its nose (pitched down by pitch degrees).
GameObject& point(Scene& scene, GameObject& plane, const char* name, Vec3 at, float pitch = 0) {
  GameObject& o = scene.create(name, &plane);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(Vec3(pitch, 0, 0));
  return o;
}

// The aircraft's bomb: a finned drum tagged "bomb" that falls under gravity.
GameObject& bombTemplate(Scene& scene, GameObject& splash, GameObject& blast, GameObject& deepBlast) {
  GameObject& b = scene.createTemplate("airBombPref");
  b.setTag("bomb");
  b.add<MeshRenderer>().mesh = MeshBuilder()
                                   .cylinderZ(Vec3(0.0f), kBombRadius, kBombTailRadius, -kBombHalf, kBombHalf, 8, kMetal)
                                   .box(Vec3(0, 0, -kBombHalf - 0.01f), Vec3(kBombFins, kBombFins, 0.025f), kMetal)
                                   .build();
  auto& rb = b.add<Rigidbody>();
  rb.setMass(kBombMass);
  rb.continuous = true;
  b.add<CapsuleCollider>().setRadius(kBombRadius * 1.25f);
  auto& bomb = b.add<AirBomb>();
  bomb.vsplesk = &splash;
  bomb.vzryv = &blast;
  bomb.vzryvDeep = &deepBlast;
  return b;
}
}  // namespace

void buildAircraftTemplates(Scene& scene, SceneParts& parts) {
  GameObject& splash = effectTemplate(scene, "vsplesk", ParticleKind::Splash, 40, 1.0f, kFoam);
  GameObject& bigSplash = effectTemplate(scene, "vspleskBig", ParticleKind::Splash, 90, 1.2f, kFoam);
  GameObject& blast = effectTemplate(scene, "vzryv", ParticleKind::Explosion, 80, 1.0f, kFlame);
  GameObject& deepBlast = effectTemplate(scene, "vzryvDeep", ParticleKind::Splash, 80, 1.4f, kFoam);
  // the ships' machine-gun bullet, built before the aircraft
  GameObject* bullet = scene.findTemplate("mashBulletPref");
  GameObject& bomb = bombTemplate(scene, splash, blast, deepBlast);
  for (const Biplane& b : kBiplanes) {
    GameObject& plane = scene.createTemplate(b.templateName);
    plane.add<MeshRenderer>().mesh = biplaneMesh(b);
    auto& rb = plane.add<Rigidbody>();
    rb.setUseGravity(false);
    auto& box = plane.add<BoxCollider>();
    box.size = Vec3(b.span, b.gap + b.length * 0.1f, b.length);
    auto& engine = plane.add<AudioSource>();
    engine.clip = "aircraft";
    auto& air = plane.add<airGotha2>();
    const float half = b.length * 0.5f;
    // The muzzle and the rays stand clear of the aircraft's own box, so neither hits it.
    air.pointFire = &point(scene, plane, "pointFire", Vec3(0, 0, half + 0.3f));
    air.pointBomb = &point(scene, plane, "pointBomb", Vec3(0, -b.gap - 0.25f, 0));
    air.RayCastObj = &point(scene, plane, "RayCastObj", Vec3(0, 0, half + 0.3f));
    air.RayCastObj2 = &point(scene, plane, "RayCastObj2", Vec3(0, 0, half + 0.3f), kRayDown);
    const float blade = b.span * kBlade;
    GameObject& prop = point(scene, plane, "vint", Vec3(0, 0, half + blade));
    prop.add<MeshRenderer>().mesh =
        MeshBuilder().box(Vec3(0.0f), Vec3(b.span * 0.24f, blade, b.span * kStrut), kWood).build();
    air.vint = &prop;
    GameObject& smoke = point(scene, plane, "fog", Vec3(0, 0, 0));
    auto& trail = smoke.add<ParticleSystem>();
    trail.kind = ParticleKind::Smoke;
    trail.color = kSmoke;
    air.fog = &smoke;
    GameObject& exhaust = point(scene, plane, "fogOnTube", Vec3(0, b.gap * 0.5f, half * 0.5f));
    auto& puff = exhaust.add<ParticleSystem>();
    puff.kind = ParticleKind::Smoke;
    puff.maxParticles = 20;
    puff.startSize = b.span * 0.08f;
    puff.color = kSmoke;
    air.fogOnTube = &exhaust;
    GameObject& icon = point(scene, plane, "imageMap", Vec3(0, 2, 0));
    auto& mark = icon.add<MeshRenderer>();
    mark.mesh = MeshBuilder().box(Vec3(0.0f), Vec3(b.span * 1.5f, 0.05f, b.length * 1.5f), kMapRed).build();
    mark.unlit = true;
    air.imageMap = &icon;
    air.mashBUllet = bullet;
    air.airBombPref = &bomb;
    air.vspleskBig = &bigSplash;
    air.vzryv = &blast;
    parts.scenario->*b.field = &plane;
  }
}

}  // namespace ballast
