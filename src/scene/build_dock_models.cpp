#include "dock/office.h"
#include "platform/mesh_builder.h"
#include "platform/scene.h"
#include "scene/model_parts.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
// The harbour's own water, under the boat at its quay place.
constexpr float kDockWaterY = 0.55f;
constexpr Color kHarbourWater{0.12f, 0.22f, 0.26f, 1};
constexpr Color kStone{0.5f, 0.48f, 0.44f, 1};
constexpr Color kTimber{0.33f, 0.24f, 0.16f, 1};
constexpr Color kRoofRed{0.45f, 0.16f, 0.12f, 1};
constexpr Color kBrick{0.55f, 0.32f, 0.24f, 1};
constexpr Color kIron{0.16f, 0.17f, 0.18f, 1};
constexpr Color kSnow{0.9f, 0.92f, 0.95f, 1};
constexpr Color kIce{0.78f, 0.86f, 0.9f, 1};
constexpr Color kLighthouse{0.92f, 0.9f, 0.85f, 1};
constexpr Color kLamp{1, 0.92f, 0.6f, 1};

// A quay beside the boat with sheds, a crane, bollards and a lighthouse; northern docks are snowbound with ice in the water.
void buildDockModel(Scene& scene, const char* name, bool northern, Ref<GameObject>& field) {
  GameObject& dock = scene.createTemplate(name);
  dock.setTag("Finish");
  const Color ground = northern ? kSnow : kStone;
  const Color roof = northern ? kSnow : kRoofRed;
  MeshBuilder m;
  m.grid(80, 8, kHarbourWater);
  // the quay on the starboard side, the pier across the bow
  m.box(Vec3(3.2f, kDockWaterY + 0.15f, 0), Vec3(4, 0.9f, 40), ground);
  m.box(Vec3(-3.5f, kDockWaterY + 0.15f, 10), Vec3(5, 0.9f, 3), ground);
  for (int i = 0; i < 6; ++i) {
    const float z = -8 + 3.2f * static_cast<float>(i);
    m.cylinderY(Vec3(1.45f, kDockWaterY + 0.6f, z), 0.06f, 0, 0.18f, 8, kIron);  // bollards
    m.box(Vec3(1.22f, kDockWaterY, z), Vec3(0.06f, 0.8f, 0.3f), kTimber);       // fenders
  }
  // sheds and a brick office
  m.box(Vec3(4.4f, kDockWaterY + 1.4f, -4), Vec3(2.2f, 1.6f, 5), kTimber);
  m.box(Vec3(4.4f, kDockWaterY + 2.3f, -4), Vec3(2.4f, 0.2f, 5.2f), roof);
  m.box(Vec3(4.6f, kDockWaterY + 1.9f, 5), Vec3(2, 2.6f, 3.5f), kBrick);
  m.box(Vec3(4.6f, kDockWaterY + 3.3f, 5), Vec3(2.2f, 0.2f, 3.7f), roof);
  // a crane over the quay's edge
  m.box(Vec3(2.4f, kDockWaterY + 2.2f, 1.5f), Vec3(0.25f, 3.2f, 0.25f), kIron);
  m.box(Vec3(1.6f, kDockWaterY + 3.7f, 1.5f), Vec3(2.2f, 0.18f, 0.18f), kIron);
  m.box(Vec3(0.7f, kDockWaterY + 3.1f, 1.5f), Vec3(0.03f, 1.1f, 0.03f), kIron);
  // a lighthouse at the pier's end
  m.cylinderY(Vec3(-5.5f, kDockWaterY + 0.6f, 10), 0.45f, 0, 3.2f, 12, kLighthouse);
  m.cylinderY(Vec3(-5.5f, kDockWaterY + 1.6f, 10), 0.47f, 0, 0.4f, 12, kRoofRed);
  m.cylinderY(Vec3(-5.5f, kDockWaterY + 3.8f, 10), 0.3f, 0, 0.4f, 8, kLamp);
  m.cylinderY(Vec3(-5.5f, kDockWaterY + 4.2f, 10), 0.36f, 0, 0.12f, 8, kIron);
  if (northern) {
    for (int i = 0; i < 5; ++i)
      m.box(Vec3(-1.5f - 1.1f * static_cast<float>(i % 3), kDockWaterY + 0.02f, -6 + 3.5f * static_cast<float>(i)),
            Vec3(0.9f, 0.06f, 1.2f), kIce);
  }
  meshPart(dock, m.build());
  field = &dock;
}
}  // namespace

void buildDockModels(Scene& scene, SceneParts& parts) {
  buildDockModel(scene, "dockPref", false, parts.office->dockPref);
  buildDockModel(scene, "dockIce", true, parts.office->dockIce);
}

}  // namespace ballast
