#include "boat/button_manager.h"
#include "boat/torpeda_move.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kSteel{0.30f, 0.33f, 0.31f, 1};
constexpr Color kWarhead{0.62f, 0.50f, 0.26f, 1};  // the brass war nose
constexpr Color kBronze{0.55f, 0.40f, 0.22f, 1};
// A torpedo of about five metres and 45 cm, in world units.
constexpr float kLength = 0.6f, kRadius = 0.028f;
constexpr int kSegments = 10;
constexpr Color kMarkRed{0.95f, 0.15f, 0.1f, 1};
constexpr float kMarkAbove = 0.45f;

std::shared_ptr<Mesh> torpedoBody() {
  const float bodyEnd = kLength * 0.36f, noseEnd = kLength * 0.5f, tailStart = -kLength * 0.38f;
  const float tailEnd = -kLength * 0.47f;
  return MeshBuilder()
      .cylinderZ(Vec3(0.0f), kRadius, kRadius, tailStart, bodyEnd, kSegments, kSteel)
      .cylinderZ(Vec3(0.0f), kRadius, kRadius * 0.25f, bodyEnd, noseEnd, kSegments, kWarhead)
      .cylinderZ(Vec3(0.0f), kRadius * 0.35f, kRadius, tailEnd, tailStart, kSegments, kSteel)
      // cruciform tail fins
      .box(Vec3(0, 0, tailEnd + 0.02f), Vec3(kRadius * 3.2f, 0.004f, 0.05f), kSteel)
      .box(Vec3(0, 0, tailEnd + 0.02f), Vec3(0.004f, kRadius * 3.2f, 0.05f), kSteel)
      .build();
}

std::shared_ptr<Mesh> propeller() {
  return MeshBuilder()
      .box(Vec3(0.0f), Vec3(kRadius * 2.4f, 0.008f, 0.006f), kBronze)
      .box(Vec3(0.0f), Vec3(0.008f, kRadius * 2.4f, 0.006f), kBronze)
      .build();
}

// What one particle effect of the torpedo emits.
struct Emission {
  ParticleKind kind;
  bool looping;
  float duration, rate;
  int maxParticles;
  float lifetime, speed, size;
};
constexpr Emission kBubbles{ParticleKind::Bubbles, true, 1, 30, 60, 1.2f, 0.05f, 0.04f};
constexpr Emission kFoam{ParticleKind::Wake, true, 1, 25, 250, 9, 0.2f, 0.3f};
constexpr Emission kFlash{ParticleKind::Explosion, false, 0.4f, 200, 80, 1.5f, 2.5f, 0.5f};
constexpr Emission kColumn{ParticleKind::Splash, false, 0.6f, 160, 100, 2.5f, 4, 0.4f};

GameObject& emitter(Scene& scene, GameObject& parent, const char* name, const Emission& e) {
  GameObject& o = scene.create(name, &parent);
  auto& ps = o.add<ParticleSystem>();
  ps.kind = e.kind;
  ps.looping = e.looping;
  ps.duration = e.duration;
  ps.emissionRate = e.rate;
  ps.maxParticles = e.maxParticles;
  ps.lifetime = e.lifetime;
  ps.startSpeed = e.speed;
  ps.startSize = e.size;
  return o;
}

// Bubbles breaking the surface over the tail, and the streak of foam they leave (the torpedo keeps the trail there).
GameObject& bubbleTrail(Scene& scene, GameObject& torpedo) {
  GameObject& trail = emitter(scene, torpedo, "Bubbles", kBubbles);
  trail.transform().setLocalPosition(Vec3(0, 0, -kLength * 0.5f));
  trail.get<ParticleSystem>()->color = Color{0.85f, 0.95f, 1, 0.8f};
  emitter(scene, trail, "Foam", kFoam);
  return trail;
}

// A column of water and fire with the bang, laid so its effects stand upright once turned flat on the water.
GameObject& blast(Scene& scene) {
  GameObject& b = scene.createTemplate("torpedoBlast");
  auto& bang = b.add<AudioSource>();
  bang.clip = "explosion";
  bang.playOnAwake = true;
  GameObject& upright = scene.create("upright", &b);
  upright.transform().setLocalEulerAngles(Vec3(90, 0, 0));
  emitter(scene, upright, "fire", kFlash);
  emitter(scene, upright, "column", kColumn);
  return b;
}
}  // namespace

void buildTorpedoTemplate(Scene& scene, SceneParts& parts) {
  GameObject& t = scene.createTemplate("torpPref");
  t.add<MeshRenderer>().mesh = torpedoBody();
  auto& hull = t.add<BoxCollider>();
  hull.size = Vec3(kRadius * 2.8f, kRadius * 2.8f, kLength);
  t.add<AudioSource>();
  auto& run = t.add<TorpedaMove>();
  GameObject& vint = scene.create("vint", &t);
  vint.transform().setLocalPosition(Vec3(0, 0, -kLength * 0.49f));
  vint.add<MeshRenderer>().mesh = propeller();
  run.vint = &vint;
  run.particle = &bubbleTrail(scene, t);
  // its mark on the tactical map, laid flat just above the sea over a torpedo at running depth
  GameObject& mark = scene.create("imageMap", &t);
  mark.transform().setLocalPosition(Vec3(0, kMarkAbove, 0));
  mark.transform().setLocalEulerAngles(Vec3(90, 0, 0));
  auto& flat = mark.add<MeshRenderer>();
  flat.mesh = MeshBuilder().box(Vec3(0.0f), Vec3(0.25f, 1.2f, 0.02f), kMarkRed).build();
  flat.unlit = true;
  run.imageMap = &mark;
  run.hitWater = &blast(scene);
  parts.helm->torpPref = &t;
}

}  // namespace ballast
