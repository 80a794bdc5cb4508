#include "enemy/bomb_move.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/light.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "scene/effect_templates.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kDrum{0.2f, 0.21f, 0.2f, 1}, kBand{0.45f, 0.42f, 0.3f, 1};
constexpr Color kFoam{0.92f, 0.95f, 0.97f, 0.9f}, kBurst{1, 0.75f, 0.45f, 1}, kGlow{1, 0.8f, 0.5f, 0.8f};
// The charge is drawn and collides at this scale; its capsule (resting radius 0.012) then reaches about a
// tenth of a unit, and the blast volume a little over half a unit.
constexpr float kChargeScale = 8;
constexpr float kDrumRadius = 0.007f, kDrumHalf = 0.009f, kCapsuleHeight = 0.03f;
// How fast the splash and the boil throw water up, and how long the boil's water hangs.
constexpr float kSplashRise = 2, kBoilRise = 4, kBoilSeconds = 2.5f;
// The blast light over an underwater burst.
constexpr float kGlowSize = 0.5f, kLightRange = 6, kLightIntensity = 3;

std::shared_ptr<Mesh> drum() {
  return MeshBuilder()
      .cylinderY(Vec3(0.0f), kDrumRadius, -kDrumHalf, kDrumHalf, 10, kDrum)
      .cylinderY(Vec3(0.0f), kDrumRadius * 1.05f, -kDrumHalf * 0.15f, kDrumHalf * 0.15f, 10, kBand)
      .build();
}

// The underwater burst: a ball of bubbles and fire with its flash of light.
GameObject& burstTemplate(Scene& scene) {
  GameObject& b = effectTemplate(scene, "bombHit", ParticleKind::Bubbles, 120, 0.35f, kFoam);
  effectPart(scene, b, "fire", ParticleKind::Explosion, 60, 0.6f, kBurst);
  GameObject& glow = scene.create("light", &b);
  auto& flash = glow.add<MeshRenderer>();
  flash.mesh = MeshBuilder().box(Vec3(0.0f), Vec3(kGlowSize), kGlow).build();
  flash.unlit = true;
  auto& light = glow.add<Light>();
  light.type = Light::Type::Point;
  light.color = kBurst;
  light.range = kLightRange;
  light.intensity = kLightIntensity;
  return b;
}
}  // namespace

void buildChargeTemplates(Scene& scene, SceneParts&) {
  GameObject& splash = effectTemplate(scene, "vspleskBomb", ParticleKind::Splash, 60, 0.4f, kFoam);
  splash.get<ParticleSystem>()->startSpeed = kSplashRise;
  // the burst heaves up a dome of white water
  GameObject& boil = effectTemplate(scene, "boilBomb", ParticleKind::Splash, 220, 1.2f, kFoam);
  auto& dome = *boil.get<ParticleSystem>();
  dome.startSpeed = kBoilRise;
  dome.lifetime = kBoilSeconds;
  GameObject& burst = burstTemplate(scene);
  GameObject& charge = scene.createTemplate("depthChargePref");
  charge.setTag("bomb");
  charge.transform().setLocalScale(Vec3(kChargeScale));
  charge.add<MeshRenderer>().mesh = drum();
  charge.add<Rigidbody>();
  auto& capsule = charge.add<CapsuleCollider>();
  capsule.height = kCapsuleHeight;
  charge.add<AudioSource>();
  auto& bomb = charge.add<BombMove>();
  bomb.hitBomb = &burst;
  bomb.vspl = &splash;
  bomb.boilBomb = &boil;
}

}  // namespace ballast
