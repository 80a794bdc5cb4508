#include <string>

#include "enemy/esminets_move.h"
#include "enemy/mash_bullet.h"
#include "enemy/move_lainer.h"
#include "enemy/move_suhogruz.h"
#include "enemy/tral_move.h"
#include "enemy/war_sheep.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "scene/scene_parts.h"
#include "scene/ship_models.h"

namespace ballast {

namespace {
// The behaviour a template carries.
enum class Behaviour { cargo, liner, minesweeper, destroyer, cruiser };

// One ship template: its name, how it looks, what drives it, the height it floats at, its mass.
struct ShipTemplate {
  const char* name;
  ShipModelKind look;
  Behaviour behaviour;
  float draught;
  float mass;
};
// The hospital ship is a converted liner and is credited as one; the collier is a cargo ship in every
// way but its looks, and sails in convoys at the convoy's speed.
const ShipTemplate kShipTemplates[] = {
    {"lay1Pref", ShipModelKind::hospital, Behaviour::liner, kLiner.deptTarget, 2800},
    {"lay2Pref", ShipModelKind::liner, Behaviour::liner, kLiner.deptTarget, 2800},
    {"suh1Pref", ShipModelKind::cargo, Behaviour::cargo, kDeepDraught, 2000},
    {"suh2Pref", ShipModelKind::armedCargo, Behaviour::cargo, kArmedDraught, 2000},
    {"ugolshikPref", ShipModelKind::collier, Behaviour::cargo, kCargoShip.deptTarget, 2000},
    {"tral1Pref", ShipModelKind::minesweeper, Behaviour::minesweeper, kMinesweeper.deptTarget, 170},
    {"tral2Pref", ShipModelKind::minesweeper, Behaviour::minesweeper, kMinesweeper.deptTarget, 170},
    {"breslauPref", ShipModelKind::cruiser, Behaviour::cruiser, kCruiser.deptTarget, 3000},
    {"esminets2Pref", ShipModelKind::destroyer, Behaviour::destroyer, kDestroyer.deptTarget, 2500},
};

// Body settings of every ship: little drag ahead, much sideways and up and down, so thrust gives the
// speed cap, the float height settles and turns do not skid.
constexpr float kShipDrag = 0.3f, kShipAngularDrag = 0.8f;
const Vec3 kShipAxisDrag(3.0f, 1.5f, 0.0f);
// The ray pivot stands this far behind the stem and this high above the waterline.
constexpr float kRayAft = 1.0f, kRayHigh = 0.5f;
// Smoke and fire colours.
constexpr Color kFunnelSmoke{0.2f, 0.2f, 0.2f, 0.75f};
constexpr Color kFlame{1.0f, 0.55f, 0.15f, 1};
// An enemy bullet's mass.
constexpr float kBulletMass = 0.001f;
// The convoy's six places: two columns of two, escorts out on both flanks (x across, z ahead).
const Vec3 kConvoyPlaces[6] = {{-20, 0, 25}, {20, 0, 25}, {-20, 0, -25}, {20, 0, -25}, {-60, 0, 0}, {60, 0, 0}};

GameObject& child(Scene& scene, GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& o = scene.create(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// How one effect of a ship looks.
struct EffectLook {
  ParticleKind kind;
  Color color;
  int maxParticles;
  float emissionRate, lifetime, startSpeed, startSize;
};
const EffectLook kFunnelSmokeLook{ParticleKind::Smoke, kFunnelSmoke, 60, 6, 9, 0.5f, 0.35f};
const EffectLook kFireLook{ParticleKind::Fire, kFlame, 80, 45, 1.4f, 1.0f, 0.8f};
const EffectLook kFireSmokeLook{ParticleKind::Smoke, Color{0.1f, 0.09f, 0.08f, 0.85f}, 80, 8, 9, 0.7f, 0.9f};
const EffectLook kMuzzleFlashLook{ParticleKind::Fire, kFlame, 10, 25, 0.15f, 0.3f, 0.12f};
const EffectLook kBulletSplashLook{ParticleKind::Splash, Color{0.85f, 0.9f, 0.95f, 0.8f}, 12, 60, 0.8f, 1.2f, 0.12f};
const EffectLook kBulletHitLook{ParticleKind::Fire, kFlame, 12, 60, 0.8f, 1.2f, 0.12f};

ParticleSystem& effect(GameObject& o, const EffectLook& look) {
  auto& ps = o.add<ParticleSystem>();
  ps.kind = look.kind;
  ps.color = look.color;
  ps.maxParticles = look.maxParticles;
  ps.emissionRate = look.emissionRate;
  ps.lifetime = look.lifetime;
  ps.startSpeed = look.startSpeed;
  ps.startSize = look.startSize;
  return ps;
}

void fire(GameObject& o) {
  effect(o, kFireLook);
  GameObject& fumes = o.addChild("fumes");
  fumes.transform().setLocalPosition(Vec3(0, 0.5f, 0));
  effect(fumes, kFireSmokeLook);
}

ShipHull& addBehaviour(GameObject& ship, Behaviour b) {
  switch (b) {
    case Behaviour::cargo: return ship.add<MoveSuhogruz>();
    case Behaviour::liner: return ship.add<MoveLainer>();
    case Behaviour::minesweeper: return ship.add<TralMove>();
    case Behaviour::destroyer: return ship.add<esminetsMove>();
    case Behaviour::cruiser: return ship.add<warSheep>();
  }
  return ship.add<MoveSuhogruz>();
}

// A small template with one effect that plays once.
GameObject& burstTemplate(Scene& scene, const char* name, const EffectLook& look) {
  GameObject& o = scene.createTemplate(name);
  auto& ps = effect(o, look);
  ps.looping = false;
  ps.duration = 0.2f;
  return o;
}

GameObject& bulletTemplate(Scene& scene) {
  GameObject& b = scene.createTemplate("mashBulletPref");
  b.setTag("mashBul");
  b.add<MeshRenderer>().mesh = MeshBuilder().box(Vec3(0.0f), Vec3(0.02f, 0.02f, 0.25f), kFlame).build();
  b.get<MeshRenderer>()->unlit = true;
  // a body so light that the hulls it strikes do not feel its push
  auto& rb = b.add<Rigidbody>();
  rb.setMass(kBulletMass);
  rb.continuous = true;
  rb.setUseGravity(false);
  b.add<SphereCollider>().setRadius(0.05f);
  auto& bullet = b.add<MashBullet>();
  bullet.WaterSprite = &burstTemplate(scene, "bulletSplashPref", kBulletSplashLook);
  bullet.hitMash = &burstTemplate(scene, "bulletHitPref", kBulletHitLook);
  return b;
}

void armCargoShip(Scene& scene, MoveSuhogruz& cargo, GameObject& ship, const ShipModel& m, GameObject& bullet) {
  GameObject& gun = child(scene, ship, "stvol", m.gunMount);
  gun.add<MeshRenderer>().mesh = shipGunMesh();
  GameObject& muzzle = child(scene, gun, "pointFire", Vec3(0, 0.2f, 0.47f));
  GameObject& flash = child(scene, muzzle, "fireMash", Vec3(0.0f));
  effect(flash, kMuzzleFlashLook);
  cargo.stvol = &gun;
  cargo.pointFire = &muzzle;
  cargo.fireMash = &flash;
  cargo.mashBUllet = &bullet;
}

GameObject& buildShip(Scene& scene, const ShipTemplate& t, GameObject& bullet, GameObject& linerSmoke) {
  const ShipModel m = shipModel(t.look, kWaterLevel - t.draught);
  GameObject& ship = scene.createTemplate(t.name);
  // afloat the ships are swept away with the other leftovers of an encounter
  ship.setTag("Empty");
  ship.add<MeshRenderer>().mesh = m.mesh;
  auto& rb = ship.add<Rigidbody>();
  rb.setUseGravity(false);
  rb.setMass(t.mass);
  rb.setDrag(kShipDrag);
  rb.setAngularDrag(kShipAngularDrag);
  rb.axisDrag = kShipAxisDrag;
  auto& hullBox = ship.add<BoxCollider>();
  hullBox.size = Vec3(m.beam, m.deck - m.keel + 0.3f, m.length * 0.96f);
  hullBox.center = Vec3(0, (m.deck + m.keel + 0.3f) * 0.5f, 0);
  auto& engine = ship.add<AudioSource>();
  engine.clip = "shipEngine";
  engine.loop = true;
  engine.playOnAwake = true;
  engine.volume = 0.6f;
  ShipHull& hull = addBehaviour(ship, t.behaviour);

  const float stern = -0.5f * m.length;
  const float propRadius = 0.35f * (m.waterline - m.keel);
  const bool warship = t.behaviour == Behaviour::destroyer || t.behaviour == Behaviour::cruiser;
  auto propeller = [&](const char* name, float x) {
    GameObject& p = child(scene, ship, name, Vec3(x, m.keel + propRadius * 1.2f, stern + 0.35f));
    p.add<MeshRenderer>().mesh = shipPropellerMesh(propRadius);
    return &p;
  };
  hull.vint = propeller("vint", warship ? -0.3f * m.beam : 0.0f);
  if (auto* w = dynamic_cast<WarshipHull*>(&hull)) {
    w->vint2 = propeller("vint2", 0.3f * m.beam);
    if (t.behaviour == Behaviour::cruiser) w->vint3 = propeller("vint3", 0);
  }
  GameObject& wake = child(scene, ship, "sled", Vec3(0, m.waterline + 0.01f, stern));
  GameObject& foam = child(scene, wake, "foam", Vec3(0.0f));
  auto& spray = foam.add<ParticleSystem>();
  spray.kind = ParticleKind::Wake;
  spray.maxParticles = 200;
  spray.emissionRate = 30;
  spray.lifetime = 5;
  spray.startSize = 0.25f * m.beam;
  hull.sled = &wake;

  if (auto* lainer = dynamic_cast<MoveLainer*>(&hull)) {
    lainer->fogOnTube = &linerSmoke;
    // our smoke rises along its object's up axis, so it stands untilted
    lainer->rotFog = Vec3(0.0f);
  } else {
    GameObject& fog = child(scene, ship, "fog1", m.funnelTops.front());
    effect(fog, kFunnelSmokeLook);
    // the other funnels' smoke goes with the first
    for (size_t i = 1; i < m.funnelTops.size(); ++i)
      effect(child(scene, fog, "fog" + std::to_string(i + 1), m.funnelTops[i] - m.funnelTops.front()),
             kFunnelSmokeLook);
    hull.fog1 = &fog;
  }

  GameObject& pivot = child(scene, ship, "rayObj", Vec3(0, m.waterline + kRayHigh, -stern - kRayAft));
  pivot.transform().setLocalEulerAngles(Vec3(0, 90, 0));
  GameObject& emitter = child(scene, pivot, "rayObjekt", Vec3(0.0f));
  // pointing back within the pivot: to port at pivot yaw 90, ahead at 180, to starboard at 270
  emitter.transform().setLocalEulerAngles(Vec3(0, 180, 0));
  hull.rayObj = &pivot;
  hull.rayObjekt = &emitter;

  const bool twoFires = t.behaviour == Behaviour::minesweeper;
  Ref<GameObject>* fires[3] = {&hull.fire1, &hull.fire2, &hull.fire3};
  for (int i = 0; i < (twoFires ? 2 : 3); ++i) {
    GameObject& f = child(scene, ship, "fire" + std::to_string(i + 1), m.fireSpots[static_cast<size_t>(i)]);
    fire(f);
    *fires[i] = &f;
  }
  if (t.look == ShipModelKind::armedCargo) armCargoShip(scene, *static_cast<MoveSuhogruz*>(&hull), ship, m, bullet);
  return ship;
}

void buildConvoy(Scene& scene) {
  GameObject& convoy = scene.createTemplate("ConvoiPref");
  convoy.setTag("Empty");
  for (int i = 0; i < 6; ++i) child(scene, convoy, "Sheep" + std::to_string(i + 1), kConvoyPlaces[i]);
}
}  // namespace

void buildShipTemplates(Scene& scene, SceneParts&) {
  GameObject& bullet = bulletTemplate(scene);
  GameObject& linerSmoke = scene.createTemplate("fogOnTubePref");
  effect(linerSmoke, kFunnelSmokeLook).startSize = 0.45f;
  for (const ShipTemplate& t : kShipTemplates) buildShip(scene, t, bullet, linerSmoke);
  buildConvoy(scene);
}

}  // namespace ballast
