/*
 * Makes the templates for the boat's own gunfire, the shell, the muzzle effect and the machine-gun
 * bullet, and hands them to the ButtonManager. Each projectile joins a mesh, a gravity-free swept
 * body, a collider and a flight behaviour, and that behaviour holds its own one-shot splash and
 * hit templates. Every effect goes through emit, so a burst's look is changed in the table of
 * constants alone.
 */
#include "boat/button_manager.h"
#include "boat/mash_gun_my.h"
#include "enemy/bullet_gun.h"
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
constexpr Color kShellBrass{0.72f, 0.56f, 0.28f, 1};
constexpr Color kTracer{1.0f, 0.85f, 0.45f, 1};

// The look of a short burst: what it shows, how many particles, for how long, how big.
struct Burst {
  ParticleKind kind;
  int particles;
  // Emission stops after duration but each particle lives on for lifetime, so the shell's splash
  // is gone after about 0.2 + 1.4 = 1.6 seconds.
  float duration, lifetime, speed, size;
  Color color;
};
constexpr Burst kShellSplash{ParticleKind::Splash, 40, 0.2f, 1.4f, 2.5f, 0.5f, Color{0.9f, 0.95f, 1, 1}};
constexpr Burst kShellHit{ParticleKind::Explosion, 40, 0.25f, 1.2f, 1.5f, 0.8f, Color{1, 0.6f, 0.2f, 1}};
constexpr Burst kBulletSplash{ParticleKind::Splash, 8, 0.1f, 0.6f, 1.0f, 0.12f, Color{0.9f, 0.95f, 1, 1}};
constexpr Burst kBulletSpark{ParticleKind::Fire, 6, 0.1f, 0.3f, 0.8f, 0.08f, Color{1, 0.8f, 0.3f, 1}};
constexpr Burst kMuzzleFlash{ParticleKind::Fire, 20, 0.12f, 0.25f, 2.0f, 0.25f, Color{1, 0.75f, 0.3f, 1}};
constexpr Burst kMuzzleSmoke{ParticleKind::Smoke, 30, 0.4f, 2.5f, 0.6f, 0.4f, Color{0.75f, 0.75f, 0.72f, 0.8f}};

void emit(GameObject& o, const Burst& b) {
  auto& p = o.add<ParticleSystem>();
  p.kind = b.kind;
  p.looping = false;
  p.maxParticles = b.particles;
  // Spreads the whole budget over the burst: 40 particles in 0.2 s make 200 a second. The duration
  // must not be zero.
  p.emissionRate = static_cast<float>(b.particles) / b.duration;
  p.duration = b.duration;
  p.lifetime = b.lifetime;
  p.startSpeed = b.speed;
  p.startSize = b.size;
  p.color = b.color;
}

GameObject& burstTemplate(Scene& scene, const char* name, const Burst& b) {
  GameObject& o = scene.createTemplate(name);
  emit(o, b);
  return o;
}

// A small fast body the physics sweeps each step, so it cannot slip through a hull between two steps.
void sweptBody(GameObject& o, float mass) {
  auto& rb = o.add<Rigidbody>();
  rb.setMass(mass);
  rb.setUseGravity(false);
  rb.continuous = true;
}

GameObject& shellTemplate(Scene& scene) {
  GameObject& s = scene.createTemplate("shellPref");
  meshPart(s, MeshBuilder().cylinderZ(Vec3(0.0f), 0.02f, 0.008f, -0.06f, 0.06f, 6, kShellBrass).build());
  sweptBody(s, 0.2f);
  // Encloses the round: 0.04 is twice the radius of 0.02, and 0.12 is the span from -0.06 to 0.06.
  s.add<BoxCollider>().size = Vec3(0.04f, 0.04f, 0.12f);
  s.add<AudioSource>();
  auto& flight = s.add<BulletGun>();
  flight.WaterSprite = &burstTemplate(scene, "shellSplashPref", kShellSplash);
  flight.fire_guns = &burstTemplate(scene, "shellHitPref", kShellHit);
  return s;
}

// The deck gun's flash and smoke, with the report of the shot.
GameObject& muzzleTemplate(Scene& scene) {
  GameObject& f = scene.createTemplate("fireGunPref");
  emit(f, kMuzzleFlash);
  // A child, so it goes wherever the flash goes. It outlasts the flash, about 2.9 s against 0.37
  // s, and removing the object sooner cuts the smoke short.
  GameObject& smoke = scene.create("smoke", &f);
  emit(smoke, kMuzzleSmoke);
  auto& report = f.add<AudioSource>();
  report.clip = "gun";
  report.playOnAwake = true;
  return f;
}

GameObject& bulletTemplate(Scene& scene) {
  GameObject& b = scene.createTemplate("mashBulPref");
  // The enemy's bullet template carries the same tag, so the tag alone does not tell whose bullet
  // struck.
  b.setTag("mashBul");
  // The tracer's long side lies along y, while the shell's lies along z.
  meshPart(b, MeshBuilder().box(Vec3(0.0f), Vec3(0.012f, 0.12f, 0.012f), kTracer).build());
  sweptBody(b, 0.02f);
  b.add<SphereCollider>().setRadius(0.015f);
  auto& m = b.add<MashGunMy>();
  m.WaterSprite = &burstTemplate(scene, "mashSplashPref", kBulletSplash);
  m.hitMash = &burstTemplate(scene, "mashHitPref", kBulletSpark);
  return b;
}
}  // namespace

void buildShellTemplates(Scene& scene, SceneParts& parts) {
  ButtonManager& helm = *parts.helm;
  helm.shell = &shellTemplate(scene);
  helm.fireGun = &muzzleTemplate(scene);
  helm.prefMash = &bulletTemplate(scene);
}

}  // namespace ballast
