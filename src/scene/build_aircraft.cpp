#include <array>

#include "enemy/level_flight.h"
#include "maps/scenario.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"
#include "platform/scene.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
// The shape of one biplane, world units, nose along +z.
struct Biplane {
  const char* templateName;
  Ref<GameObject> Scenario::*field;
  float span, length, gap;  // wing span, fuselage length, height between the wings
  float engines;            // 1: a nose engine; 2: one engine on each lower wing
  Color doped, trim;        // fabric and the roundels' or crosses' colour
};
const std::array<Biplane, 2> kBiplanes{{
    // the heavy twin-engined bomber
    {"gothaPref", &Scenario::airGotha, 1.3f, 0.66f, 0.2f, 2, Color{0.55f, 0.56f, 0.47f, 1}, Color{0.1f, 0.1f, 0.1f, 1}},
    // the light single-engined scout
    {"rafPref", &Scenario::airRaf, 0.62f, 0.44f, 0.12f, 1, Color{0.62f, 0.55f, 0.38f, 1}, Color{0.7f, 0.12f, 0.1f, 1}},
}};
constexpr Color kWood{0.35f, 0.24f, 0.15f, 1};
constexpr Color kMetal{0.25f, 0.25f, 0.27f, 1};

std::shared_ptr<Mesh> biplaneMesh(const Biplane& b) {
  const float chord = b.span * 0.16f, half = b.length * 0.5f, body = b.length * 0.1f;
  const float wingY = -body * 0.3f, topY = wingY + b.gap;
  MeshBuilder m;
  m.box(Vec3(0, 0, 0), Vec3(body, body, b.length), b.doped)
      .box(Vec3(0, wingY, half * 0.3f), Vec3(b.span, 0.012f, chord), b.doped)
      .box(Vec3(0, topY, half * 0.35f), Vec3(b.span * 1.05f, 0.012f, chord), b.doped)
      .box(Vec3(0, 0, -half * 0.92f), Vec3(b.span * 0.34f, 0.01f, chord * 0.7f), b.doped)
      .box(Vec3(0, body, -half * 0.92f), Vec3(0.01f, body * 1.4f, chord * 0.7f), b.doped)
      // a mark on each upper wing tip
      .box(Vec3(b.span * 0.4f, topY + 0.008f, half * 0.35f), Vec3(chord * 0.6f, 0.006f, chord * 0.6f), b.trim)
      .box(Vec3(-b.span * 0.4f, topY + 0.008f, half * 0.35f), Vec3(chord * 0.6f, 0.006f, chord * 0.6f), b.trim);
  // struts between the wings, two bays each side
  for (float x : {-0.42f, -0.2f, 0.2f, 0.42f})
    m.box(Vec3(b.span * x, (wingY + topY) * 0.5f, half * 0.32f), Vec3(0.01f, b.gap, 0.01f), kWood);
  // undercarriage
  for (float x : {-0.12f, 0.12f}) m.box(Vec3(b.length * x, -body * 1.6f, half * 0.4f), Vec3(0.02f, 0.05f, 0.05f), kMetal);
  if (b.engines < 2) {
    m.box(Vec3(0, 0, half + 0.01f), Vec3(b.span * 0.22f, 0.02f, 0.01f), kWood);
  } else {
    for (float x : {-0.22f, 0.22f}) {
      m.box(Vec3(b.span * x, wingY + body * 0.5f, half * 0.35f), Vec3(body * 0.7f, body * 0.7f, chord * 1.3f), kMetal);
      m.box(Vec3(b.span * x, wingY + body * 0.5f, half * 0.35f - chord * 0.7f), Vec3(b.span * 0.16f, 0.02f, 0.01f),
            kWood);
    }
  }
  return m.build();
}
}  // namespace

void buildAircraftTemplates(Scene& scene, SceneParts& parts) {
  for (const Biplane& b : kBiplanes) {
    GameObject& plane = scene.createTemplate(b.templateName);
    plane.add<MeshRenderer>().mesh = biplaneMesh(b);
    plane.add<LevelFlight>();
    parts.scenario->*b.field = &plane;
  }
}

}  // namespace ballast
