#include <array>
#include <cmath>

#include "dock/office.h"
#include "platform/audio_source.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "scene/model_parts.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kGunMetal{0.22f, 0.24f, 0.25f, 1};
constexpr Color kGunDark{0.12f, 0.12f, 0.13f, 1};
constexpr Color kShield{0.3f, 0.33f, 0.32f, 1};
// The fork and the machine-gun barrel are turned so the camera rig's aiming angles point them level ahead.
constexpr float kForkPitch = -90, kBarrelPitch = 90;

// A deck gun by calibre: barrel length and bore, and whether it has a shield.
struct GunShape {
  const char* name;
  Ref<GameObject> Office::*field;
  float barrel, radius;
  bool shield;
};
constexpr std::array<GunShape, 4> kGuns{{{"hoch_37", &Office::hoch_37, 0.2f, 0.008f, false},
                                         {"hoch_47", &Office::hoch_47, 0.24f, 0.009f, false},
                                         {"hoch_57", &Office::hoch_57, 0.28f, 0.011f, true},
                                         {"cane_75", &Office::cane_75, 0.34f, 0.013f, true}}};

// Pedestal; the fork ("vilka") trains about the vertical and carries the barrel ("stvol"), which elevates;
// the muzzle ("gunPoint") at the barrel's end; the layer's sight point ("CamObject") that the camera's carrier
// ("CamObj2") follows.
void buildDeckGun(Scene& scene, const GunShape& g, Office& office) {
  GameObject& gun = scene.createTemplate(g.name);
  meshPart(gun, MeshBuilder()
                    .cylinderY(Vec3(0.0f), 0.045f, 0, 0.01f, 12, kGunDark)  // the deck ring
                    .cylinderY(Vec3(0.0f), 0.03f, 0.01f, 0.07f, 10, kGunDark)
                    .build());
  // In the fork's own frame z is up and y astern.
  GameObject& fork = part(scene, gun, "vilka", Vec3(0, 0.08f, 0));
  fork.transform().setLocalEulerAngles(Vec3(kForkPitch, 0, 0));
  MeshBuilder f;
  f.cylinderZ(Vec3(0.0f), 0.038f, 0.034f, -0.012f, 0.0f, 10, kGunMetal)  // the training ring
      .box(Vec3(-0.025f, 0, 0.015f), Vec3(0.01f, 0.04f, 0.05f), kGunMetal)
      .box(Vec3(0.025f, 0, 0.015f), Vec3(0.01f, 0.04f, 0.05f), kGunMetal)
      .cylinderZ(Vec3(0.036f, 0.01f, 0.02f), 0.012f, 0.012f, -0.002f, 0.002f, 8, kGunDark);  // the layer's wheel
  if (g.shield) {
    // A shield bowed forward round the barrel, its top leaning back.
    f.surface(1, 8, [](float u, float v) {
      const float a = 1.1f * (2 * v - 1);
      return Vec3(0.065f * std::sin(a), -0.02f - 0.035f * std::cos(a) + 0.012f * u, 0.085f * u);
    }, kShield);
  }
  meshPart(fork, f.build());
  GameObject& barrel = part(scene, fork, "stvol", Vec3(0, 0, 0.03f));
  barrel.transform().setLocalEulerAngles(Vec3(kBarrelPitch, 0, 0));
  // In the barrel's frame z runs out of the muzzle and y is up: breech and jacket, the recoil cylinder below,
  // a muzzle ring.
  meshPart(barrel, MeshBuilder()
                       .cylinderZ(Vec3(0.0f), g.radius * 1.8f, g.radius * 1.6f, -0.06f, 0.03f, 10, kGunMetal)
                       .cylinderZ(Vec3(0.0f), g.radius, g.radius * 0.85f, 0.03f, g.barrel, 10, kGunMetal)
                       .cylinderZ(Vec3(0, -g.radius * 2.3f, 0), g.radius * 0.8f, g.radius * 0.8f, -0.04f,
                                  g.barrel * 0.35f, 8, kGunDark)
                       .cylinderZ(Vec3(0.0f), g.radius * 1.15f, g.radius * 1.15f, g.barrel - 0.012f, g.barrel, 10,
                                  kGunMetal)
                       .box(Vec3(0, 0, -0.07f), Vec3(g.radius * 3, g.radius * 3, 0.02f), kGunDark)
                       .build());
  part(scene, barrel, "gunPoint", Vec3(0, 0, g.barrel));
  const Vec3 sightInFork(0.0f, 0.3f, 0.13f);
  part(scene, fork, "CamObject", sightInFork);
  GameObject& carrier = part(scene, gun, "CamObj2", Vec3(sightInFork.x, 0.08f + sightInFork.z, -sightInFork.y));
  carrier.transform().setLocalEulerAngles(Vec3(kForkPitch, 0, 0));
  office.*g.field = &gun;
}

// The machine gun on its post. The barrel group ("stvol") points along its own y axis; it carries the muzzle
// ("fireObject"), the gunner's sight and the flash under "osnow", and the camera's point behind the sight.
void buildMachineGun(Scene& scene, Office& office) {
  GameObject& mg = scene.createTemplate("maxim");
  // A post on three splayed legs.
  MeshBuilder post;
  post.cylinderY(Vec3(0.0f), 0.006f, 0, 0.09f, 6, kGunDark);
  for (int k = 0; k < 3; ++k) {
    const float a = 2.0944f * static_cast<float>(k) + 0.5236f;
    post.rod(Vec3(0, 0.05f, 0), Vec3(0.04f * std::cos(a), 0, 0.04f * std::sin(a)), 0.003f, 4, kGunDark);
  }
  meshPart(mg, post.build());
  GameObject& barrel = part(scene, mg, "stvol", Vec3(0, 0.1f, 0));
  barrel.transform().setLocalEulerAngles(Vec3(kBarrelPitch, 0, 0));
  // Along y to the muzzle, z down: the receiver with its grips, the water jacket, the barrel's end, the
  // cartridge box on the left and a small shield.
  meshPart(barrel, MeshBuilder()
                       .box(Vec3(0, -0.01f, 0), Vec3(0.025f, 0.08f, 0.03f), kGunMetal)
                       .rod(Vec3(-0.008f, -0.05f, 0), Vec3(-0.008f, -0.065f, 0.01f), 0.003f, 4, kGunDark)
                       .rod(Vec3(0.008f, -0.05f, 0), Vec3(0.008f, -0.065f, 0.01f), 0.003f, 4, kGunDark)
                       .cylinderY(Vec3(0.0f), 0.01f, 0.03f, 0.1f, 8, kGunMetal)
                       .cylinderY(Vec3(0.0f), 0.003f, 0.1f, 0.13f, 6, kGunDark)
                       .box(Vec3(-0.025f, 0, 0.015f), Vec3(0.02f, 0.03f, 0.025f), kShield)
                       .box(Vec3(0, 0.025f, 0.0025f), Vec3(0.05f, 0.003f, 0.045f), kShield)
                       .build());
  barrel.add<AudioSource>();
  part(scene, barrel, "fireObject", Vec3(0, 0.14f, 0));
  GameObject& base = part(scene, barrel, "osnow", Vec3(0.0f));
  // In the barrel's frame z points down: the sight stands above the jacket.
  GameObject& sight = part(scene, base, "pricel", Vec3(0, 0.06f, -0.03f));
  meshPart(sight, MeshBuilder()
                      .box(Vec3(0, 0, -0.006f), Vec3(0.003f, 0.003f, 0.012f), kGunDark)
                      .box(Vec3(0, -0.07f, -0.01f), Vec3(0.012f, 0.003f, 0.003f), kGunDark)
                      .build());
  GameObject& flash = part(scene, base, "MashGunBoat", Vec3(0, 0.14f, 0));
  auto& fire = flash.add<ParticleSystem>();
  fire.kind = ParticleKind::Fire;
  fire.maxParticles = 12;
  fire.emissionRate = 40;
  fire.lifetime = 0.08f;
  fire.startSpeed = 0.5f;
  fire.startSize = 0.05f;
  part(scene, barrel, "CamObject", Vec3(0, -0.09f, -0.04f));
  office.maxim = &mg;
}
}  // namespace

void buildGunTemplates(Scene& scene, SceneParts& parts) {
  for (const GunShape& g : kGuns) buildDeckGun(scene, g, *parts.office);
  buildMachineGun(scene, *parts.office);
}

}  // namespace ballast
