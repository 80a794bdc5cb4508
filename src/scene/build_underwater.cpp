#include <cmath>
#include <memory>

#include "maps/cam_move.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "scene/model_parts.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
constexpr Color kSeaBedColour{0.28f, 0.34f, 0.28f, 1};
// Half the size of the underwater backdrop box around the boat.
constexpr float kBackdrop = 60;
// The light shafts: pale, fading from the surface down; their length and their width at the top and the foot.
constexpr Color kShaftColour{0.8f, 0.95f, 1.0f, 1};
constexpr float kShaftLength = 5, kShaftTop = 0.25f, kShaftFoot = 0.8f;
// Where the shafts hang around the view: distance from it and heading, degrees.
struct ShaftPlace {
  float distance, heading;
};
constexpr ShaftPlace kShaftPlaces[] = {{1.8f, 20}, {2.8f, 110}, {2.2f, 200}, {2.5f, 290}};
// Motes in the water around the view: few, small, long-lived and slow.
constexpr Color kMoteColour{0.85f, 0.9f, 0.8f, 0.75f};

// A shaft of light: two crossed upright quads from the surface down, widening toward the foot, brightest along
// the middle and fading to nothing at the sides and the foot.
std::shared_ptr<Mesh> shaftMesh() {
  auto m = std::make_shared<Mesh>();
  const Color clear{kShaftColour.r, kShaftColour.g, kShaftColour.b, 0};
  const Vec3 down(0, -kShaftLength, 0);
  for (const Vec3 across : {Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
    const auto b = static_cast<uint32_t>(m->positions.size());
    // the top edge left to right, then the foot left to right
    m->positions.insert(m->positions.end(), {-across * kShaftTop, Vec3(0.0f), across * kShaftTop,
                                             down - across * kShaftFoot, down, down + across * kShaftFoot});
    m->normals.insert(m->normals.end(), 6, glm::cross(across, Vec3(0, 1, 0)));
    m->colors.insert(m->colors.end(), {clear, kShaftColour, clear, clear, clear, clear});
    m->indices.insert(m->indices.end(), {b, b + 1, b + 4, b, b + 4, b + 3, b + 1, b + 2, b + 5, b + 1, b + 5, b + 4});
  }
  return m;
}

void buildShafts(Scene& scene, CamMove& rig, GameObject& under) {
  GameObject& group = scene.create("shafts", &under);
  rig.shafts = &group;
  const std::shared_ptr<Mesh> mesh = shaftMesh();
  for (const ShaftPlace& p : kShaftPlaces) {
    const float a = glm::radians(p.heading);
    GameObject& shaft = part(scene, group, "shaft", Vec3(std::sin(a), 0, std::cos(a)) * p.distance);
    meshPart(shaft, mesh);
    auto& r = *shaft.get<MeshRenderer>();
    r.unlit = true;  // the light itself
    r.tint.a = rig.shaftStrength;
    shaft.transform().setLocalEulerAngles(Vec3(0, p.heading, 0));
  }
}
}  // namespace

void buildUnderwater(Scene& scene, CamMove& rig) {
  GameObject& under = scene.create("underWaterObj");
  under.setActive(false);
  rig.underWaterObj = &under;
  const Vec3 wallSize(2 * kBackdrop, 2 * kBackdrop, 1);
  struct Wall {
    const char* name;
    Vec3 position;
    float yaw;
    Ref<GameObject> CamMove::*field;
  };
  const Wall walls[] = {{"wall1", Vec3(0, 0, kBackdrop), 0, &CamMove::wall1},
                        {"wall2", Vec3(kBackdrop, 0, 0), 90, &CamMove::wall2},
                        {"wall3", Vec3(0, 0, -kBackdrop), 180, &CamMove::wall3},
                        {"wall4", Vec3(-kBackdrop, 0, 0), 270, &CamMove::wall4}};
  for (const Wall& w : walls) {
    GameObject& o = part(scene, under, w.name, w.position + Vec3(0, kBackdrop * 0.5f, 0));
    meshPart(o, MeshBuilder().box(Vec3(0.0f), wallSize, Color{}).build());
    o.transform().setLocalEulerAngles(Vec3(0, w.yaw, 0));
    rig.*w.field = &o;
  }
  GameObject& bottom = part(scene, under, "bottom", Vec3(0.0f));
  meshPart(bottom, MeshBuilder().grid(2 * kBackdrop, 8, kSeaBedColour).build());
  rig.bottom = &bottom;
  buildShafts(scene, rig, under);
  // the light caught by motes drifting around the view, which the rig keeps with the camera
  GameObject& blick = scene.create("blick");
  blick.setActive(false);
  auto& motes = blick.add<ParticleSystem>();
  motes.kind = ParticleKind::Motes;
  motes.maxParticles = 60;
  motes.emissionRate = 10;
  motes.lifetime = 6;
  motes.startSize = 0.05f;
  motes.startSpeed = 0.05f;
  motes.color = kMoteColour;
  rig.blick = &blick;
}

}  // namespace ballast
