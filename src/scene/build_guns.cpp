#include <array>

#include "dock/office.h"
#include "platform/mesh_builder.h"
#include "platform/scene.h"
#include "scene/model_parts.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kGunMetal{0.22f, 0.24f, 0.25f, 1};
constexpr Color kGunDark{0.12f, 0.12f, 0.13f, 1};
constexpr Color kShield{0.3f, 0.33f, 0.32f, 1};
// The mounting places stand above the boats' decks; a post under each mount carries it down into the casing.
constexpr float kPostDepth = 3;

// A deck gun: pedestal, the fork that trains and elevates ("vilka") with its barrel ("stvol"), and the sight
// points the camera rig rides on.
struct GunShape {
  const char* name;
  Ref<GameObject> Office::*field;
  float barrelLength, barrelRadius;
  bool shield;
};
constexpr std::array<GunShape, 4> kGuns{{{"hoch_37", &Office::hoch_37, 1.2f, 0.05f, false},
                                         {"hoch_47", &Office::hoch_47, 1.6f, 0.06f, false},
                                         {"hoch_57", &Office::hoch_57, 1.8f, 0.07f, true},
                                         {"cane_75", &Office::cane_75, 2.2f, 0.08f, true}}};

void buildGun(Scene& scene, const GunShape& g, Office& office) {
  GameObject& gun = scene.createTemplate(g.name);
  meshPart(gun, MeshBuilder()
                    .cylinderY(Vec3(0.0f), 0.3f, 0, 0.45f, 10, kGunDark)
                    .cylinderY(Vec3(0.0f), 0.18f, -kPostDepth, 0, 8, kGunDark)
                    .build());
  GameObject& fork = part(scene, gun, "vilka", Vec3(0, 0.6f, 0));
  MeshBuilder f;
  f.box(Vec3(-0.16f, 0, 0), Vec3(0.06f, 0.35f, 0.3f), kGunMetal).box(Vec3(0.16f, 0, 0), Vec3(0.06f, 0.35f, 0.3f), kGunMetal);
  if (g.shield) f.box(Vec3(0, 0.1f, 0.35f), Vec3(0.7f, 0.5f, 0.03f), kShield);
  meshPart(fork, f.build());
  GameObject& barrel = part(scene, fork, "stvol", Vec3(0.0f));
  meshPart(barrel, MeshBuilder()
                       .cylinderZ(Vec3(0.0f), g.barrelRadius * 1.8f, g.barrelRadius * 1.6f, -0.35f, 0.2f, 10, kGunMetal)
                       .cylinderZ(Vec3(0.0f), g.barrelRadius, g.barrelRadius * 0.85f, 0.2f, g.barrelLength, 10, kGunMetal)
                       .build());
  part(scene, fork, "CamObject", Vec3(0, 0.25f, -0.6f));
  part(scene, gun, "CamObj2", Vec3(0, 0.85f, -0.6f));
  office.*g.field = &gun;
}

// The machine gun on its pedestal: the barrel group ("stvol") carries the base ("osnow") with the sight and the
// gunner's part, which stay hidden on the boat.
void buildMachineGun(Scene& scene, Office& office) {
  GameObject& mg = scene.createTemplate("maxim");
  meshPart(mg, MeshBuilder().cylinderY(Vec3(0.0f), 0.08f, -kPostDepth, 0.9f, 8, kGunDark).build());
  GameObject& barrel = part(scene, mg, "stvol", Vec3(0, 1.0f, 0));
  meshPart(barrel, MeshBuilder()
                       .box(Vec3(0, 0, 0.1f), Vec3(0.22f, 0.22f, 0.7f), kGunMetal)
                       .cylinderZ(Vec3(0.0f), 0.03f, 0.03f, 0.45f, 1.1f, 8, kGunDark)
                       .build());
  GameObject& base = part(scene, barrel, "osnow", Vec3(0, -0.12f, 0));
  GameObject& sight = part(scene, base, "pricel", Vec3(0, 0.25f, 0));
  meshPart(sight, MeshBuilder().box(Vec3(0.0f), Vec3(0.02f, 0.12f, 0.02f), kGunDark).build());
  GameObject& gunner = part(scene, base, "MashGunBoat", Vec3(0, 0, -0.4f));
  meshPart(gunner, MeshBuilder().box(Vec3(0.0f), Vec3(0.3f, 0.05f, 0.3f), kGunMetal).build());
  part(scene, barrel, "CamObject", Vec3(0, 0.2f, -0.5f));
  office.maxim = &mg;
}
}  // namespace

void buildGunTemplates(Scene& scene, SceneParts& parts) {
  for (const GunShape& g : kGuns) buildGun(scene, g, *parts.office);
  buildMachineGun(scene, *parts.office);
}

}  // namespace ballast
