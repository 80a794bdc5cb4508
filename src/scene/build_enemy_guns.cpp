#include "enemy/bullet_gun.h"
#include "enemy/gun_enemy_script.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "scene/effect_templates.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kGunGrey{0.42f, 0.44f, 0.45f, 1}, kDarkSteel{0.2f, 0.21f, 0.22f, 1};
constexpr Color kShell{0.75f, 0.6f, 0.3f, 1}, kFoam{0.92f, 0.95f, 0.97f, 0.9f};
constexpr Color kFlame{1, 0.65f, 0.25f, 1}, kSmoke{0.35f, 0.35f, 0.35f, 0.8f};
// The mount in its own units (the warships fit it at 0.6): a round base, a shield in front, the barrel over it.
constexpr float kBaseRadius = 0.35f, kBaseHeight = 0.2f, kTrunnion = 0.35f;
constexpr float kShieldWidth = 0.6f, kShieldHeight = 0.4f, kShieldAhead = 0.2f;
constexpr float kBarrelRadius = 0.045f, kBarrelLength = 1.2f;
// The shell's size and weight: light, so a hit does not push a hull.
constexpr float kShellLength = 0.14f, kShellWidth = 0.04f, kShellMass = 0.05f;

std::shared_ptr<Mesh> mountModel() {
  return MeshBuilder()
      .cylinderY(Vec3(0.0f), kBaseRadius, 0, kBaseHeight, 12, kDarkSteel)
      .box(Vec3(0, kBaseHeight + kShieldHeight * 0.5f, kShieldAhead), Vec3(kShieldWidth, kShieldHeight, 0.04f),
           kGunGrey)
      .box(Vec3(0, kBaseHeight + kShieldHeight, kShieldAhead * 0.3f), Vec3(kShieldWidth, 0.03f, kShieldAhead), kGunGrey)
      .box(Vec3(0, kBaseHeight + 0.1f, -0.05f), Vec3(0.2f, 0.2f, 0.3f), kGunGrey)
      .build();
}

GameObject& child(Scene& scene, GameObject& parent, const char* name, Vec3 at) {
  GameObject& o = scene.create(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// An effect that sounds a clip as it appears.
GameObject& soundingEffect(Scene& scene, const char* name, ParticleKind kind, int count, float size, Color colour,
                           const char* clip) {
  GameObject& o = effectTemplate(scene, name, kind, count, size, colour);
  auto& s = o.add<AudioSource>();
  s.clip = clip;
  s.playOnAwake = true;
  return o;
}

// The enemy's shell: tagged "Gun", which the boat's hull knows as a hit; swept so it cannot pass through a hull.
GameObject& shellTemplate(Scene& scene) {
  GameObject& splash = effectTemplate(scene, "waterSpriteGun", ParticleKind::Splash, 30, 0.3f, kFoam);
  // Splashes are counted by their tag.
  splash.setTag("splash");
  GameObject& hit = soundingEffect(scene, "fireGunsPref", ParticleKind::Explosion, 40, 0.4f, kFlame, "hit");
  effectPart(scene, hit, "smoke", ParticleKind::Smoke, 12, 0.2f, kSmoke);
  GameObject& s = scene.createTemplate(std::string(BulletGun::kEnemyShell));
  s.setTag("Gun");
  s.add<MeshRenderer>().mesh =
      MeshBuilder().box(Vec3(0.0f), Vec3(kShellWidth, kShellWidth, kShellLength), kShell).build();
  auto& rb = s.add<Rigidbody>();
  rb.setMass(kShellMass);
  rb.setUseGravity(false);
  rb.continuous = true;
  s.add<BoxCollider>().size = Vec3(kShellWidth, kShellWidth, kShellLength);
  s.add<AudioSource>();
  auto& b = s.add<BulletGun>();
  b.WaterSprite = &splash;
  b.fire_guns = &hit;
  return s;
}
}  // namespace

void buildEnemyGunTemplates(Scene& scene, SceneParts&) {
  GameObject& shell = shellTemplate(scene);
  GameObject& flash = soundingEffect(scene, "fireGunEnemy", ParticleKind::Fire, 20, 0.25f, kFlame, "gun");
  effectPart(scene, flash, "smoke", ParticleKind::Smoke, 10, 0.15f, kSmoke);
  GameObject& mount = scene.createTemplate("gunEnemyPref");
  mount.add<MeshRenderer>().mesh = mountModel();
  // A body of its own, so the trigger around the mount is not part of the ship's hull.
  auto& rb = mount.add<Rigidbody>();
  rb.isKinematic = true;
  rb.setUseGravity(false);
  auto& volume = mount.add<BoxCollider>();
  volume.isTrigger = true;
  volume.size = Vec3(kBaseRadius * 2, kBaseHeight + kShieldHeight, kBaseRadius * 2);
  volume.center = Vec3(0, (kBaseHeight + kShieldHeight) * 0.5f, 0);
  auto& gun = mount.add<GunEnemyScript>();
  GameObject& barrel = child(scene, mount, "stvol", Vec3(0, kTrunnion, 0));
  barrel.add<MeshRenderer>().mesh =
      MeshBuilder().cylinderZ(Vec3(0.0f), kBarrelRadius, kBarrelRadius * 0.8f, 0, kBarrelLength, 8, kDarkSteel).build();
  gun.stvol = &barrel;
  gun.pointFire = &child(scene, barrel, "pointFire", Vec3(0, 0, kBarrelLength + 0.05f));
  // the sight looks out over the shield; the mount's volume does not stop it
  gun.rayObj = &child(scene, mount, "rayObj", Vec3(0, kTrunnion, 0));
  gun.prefFire = &shell;
  gun.fireGun = &flash;
}

}  // namespace ballast
