#include <array>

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
  meshPart(gun, MeshBuilder().cylinderY(Vec3(0.0f), 0.035f, 0, 0.07f, 10, kGunDark).build());
  // In the fork's own frame z is up and y astern.
  GameObject& fork = part(scene, gun, "vilka", Vec3(0, 0.08f, 0));
  fork.transform().setLocalEulerAngles(Vec3(kForkPitch, 0, 0));
  MeshBuilder f;
  f.box(Vec3(-0.025f, 0, 0.015f), Vec3(0.01f, 0.04f, 0.05f), kGunMetal)
      .box(Vec3(0.025f, 0, 0.015f), Vec3(0.01f, 0.04f, 0.05f), kGunMetal);
  if (g.shield) f.box(Vec3(0, -0.05f, 0.04f), Vec3(0.11f, 0.005f, 0.08f), kShield);
  meshPart(fork, f.build());
  GameObject& barrel = part(scene, fork, "stvol", Vec3(0, 0, 0.03f));
  barrel.transform().setLocalEulerAngles(Vec3(kBarrelPitch, 0, 0));
  meshPart(barrel, MeshBuilder()
                       .cylinderZ(Vec3(0.0f), g.radius * 1.8f, g.radius * 1.6f, -0.06f, 0.03f, 10, kGunMetal)
                       .cylinderZ(Vec3(0.0f), g.radius, g.radius * 0.85f, 0.03f, g.barrel, 10, kGunMetal)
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
  meshPart(mg, MeshBuilder().cylinderY(Vec3(0.0f), 0.006f, 0, 0.09f, 6, kGunDark).build());
  GameObject& barrel = part(scene, mg, "stvol", Vec3(0, 0.1f, 0));
  barrel.transform().setLocalEulerAngles(Vec3(kBarrelPitch, 0, 0));
  meshPart(barrel, MeshBuilder()
                       .box(Vec3(0, -0.01f, 0), Vec3(0.025f, 0.08f, 0.03f), kGunMetal)
                       .cylinderY(Vec3(0.0f), 0.01f, 0.03f, 0.1f, 8, kGunMetal)
                       .cylinderY(Vec3(0.0f), 0.003f, 0.1f, 0.13f, 6, kGunDark)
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
