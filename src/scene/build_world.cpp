#include "maps/cam_move.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/graded_grid.h"
#include "platform/light.h"
#include "platform/mesh_builder.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "game/controllers.h"
#include "boat/button_manager.h"
#include "dock/office.h"

namespace ballast {

namespace {
constexpr Color kSeaColour{0.16f, 0.32f, 0.38f, 1};
// Size of the water surface that follows the boat (out to the camera's far clip), world units, and its cells.
constexpr float kWaterSize = 6000;
// The cells are kWaterFinest across where the boat is and widen toward the horizon, so the swell has
// vertices to move near the eye and the far sea costs few triangles.
constexpr int kWaterCells = 64;
constexpr float kWaterFinest = 1.5f;
// A snowflake's size, world units: a dot a little way off, never a blot.
constexpr float kFlakeSize = 0.12f;

GameObject& meshObject(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, GameObject* parent = nullptr) {
  GameObject& o = scene.create(name, parent);
  o.add<MeshRenderer>().mesh = std::move(mesh);
  return o;
}

}  // namespace

void buildWorld(Scene& scene, SceneParts& parts) {
  GameObject& cam = scene.create(kMainCamera);
  parts.camera = &cam;
  cam.setTag("MainCamera");
  cam.transform().setPosition(Vec3(0, ButtonManager::highWater + 1, -3));
  auto& camera = cam.add<Camera>();
  camera.fieldOfView = 60;
  camera.cullingMask = allLayersBut(DrawLayer::TacticalMap);  // the map's marks belong to its top view
  auto& volume = cam.add<BoxCollider>();
  volume.size = Vec3(0.3f);
  volume.isTrigger = true;
  auto& dive = cam.add<AudioSource>();
  dive.loop = true;
  CamMove& rig = cam.add<CamMove>();
  parts.rig = &rig;
  rig.cam = &camera;
  rig.audioDive = &dive;

  GameObject& sun = scene.create("Sun");
  sun.add<Light>();
  sun.transform().setEulerAngles(Vec3(50, 30, 0));
  parts.office->sun = &sun;

  GameObject& water = meshObject(scene, "water", gradedGrid(kWaterSize, kWaterCells, kWaterFinest, kSeaColour));
  water.transform().setPosition(Vec3(0, 470, 0));
  rig.water = &water;
  GameObject& plan = meshObject(scene, "planWater", MeshBuilder().grid(kWaterSize, 1, kSeaColour).build());
  plan.setActive(false);
  rig.planWater = &plan;
  buildUnderwater(scene, rig);

  GameObject& snow = scene.create("snow");
  auto& flakes = snow.add<ParticleSystem>();
  flakes.kind = ParticleKind::Snow;
  flakes.maxParticles = 400;
  flakes.emissionRate = 80;
  flakes.lifetime = 5;
  flakes.startSize = kFlakeSize;
  snow.setActive(false);
  rig.snow = &snow;

  // The boat's marker on the water, seen from above on the tactical map.
  GameObject& marker = meshObject(scene, "pointBoat",
                                  MeshBuilder().box(Vec3(0.0f), Vec3(0.6f, 1.6f, 0.02f), Color{0.1f, 0.9f, 0.2f, 1}).build());
  marker.get<MeshRenderer>()->unlit = true;
  marker.setLayer(DrawLayer::TacticalMap);
  marker.setActive(false);  // shown by the slow cycle while the boat is deep
  parts.helm->pointBoat = &marker;
}

void buildCanvas(Scene& scene, SceneParts& parts) {
  GameObject& canvas = scene.create("Canvas");
  canvas.add<Canvas>();
  auto& w = canvas.add<Widget>();
  w.anchorMin = Vec2(0.0f);
  w.anchorMax = Vec2(1.0f);
  w.sizeDelta = Vec2(0.0f);
  scene.ui().setCanvas(&canvas);
  parts.canvas = &canvas;
}

}  // namespace ballast
