#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/camera.h"
#include "platform/graded_grid.h"
#include "platform/light.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

// A small sea scene for the windowed backend's tests and benchmark: camera, sun, a box, a water grid, a HUD.
namespace ballast::testing {

// A box of the given half extents, one colour, with a flat normal per face.
inline std::shared_ptr<Mesh> boxMesh(Vec3 half, Color color) {
  auto m = std::make_shared<Mesh>();
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    const Vec3 a = glm::abs(n).x > 0 ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 b = glm::cross(n, a);
    const auto base = static_cast<uint32_t>(m->positions.size());
    const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      m->positions.push_back((n + a * su[i] + b * sv[i]) * half);
      m->normals.push_back(n);
      m->colors.push_back(color);
    }
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return m;
}

// A flat square grid of cells × cells equal quads, side world units across, centred on its object.
inline std::shared_ptr<Mesh> gridMesh(int cells, float side, Color color) {
  return gradedGrid(side, cells, side / static_cast<float>(cells), color);
}

// A widget under parent anchored at a point of it, with a size in canvas units.
inline GameObject& widget(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size) {
  GameObject& o = s.create(name, &parent);
  auto& w = o.add<Widget>();
  w.anchorAt(anchor);
  w.anchoredPosition = position;
  w.sizeDelta = size;
  return o;
}

// The parts of the sea scene that tests look at.
struct SeaScene {
  GameObject* camera = nullptr;
  GameObject* box = nullptr;
  GameObject* water = nullptr;
  GameObject* panel = nullptr;   // a red plain panel at the lower left (its picture file does not exist)
  GameObject* english = nullptr;
  GameObject* russian = nullptr;
};

// Builds the scene: the camera 3 units above the sea looking north, a yellow box 12 units ahead, a HUD.
inline SeaScene buildSeaScene(Scene& s) {
  SeaScene out;
  GameObject& cam = s.create("MainCamera");
  cam.transform().setPosition({0, kWaterLevel + 3, 0});
  cam.transform().setEulerAngles({8, 0, 0});
  cam.add<Camera>();
  out.camera = &cam;

  GameObject& sun = s.create("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.add<Light>().color = Color{0.96f, 0.98f, 0.75f, 1};

  GameObject& box = s.create("Box");
  box.transform().setPosition({0, kWaterLevel + 1, 12});
  box.transform().setEulerAngles({0, 30, 0});
  box.add<MeshRenderer>().mesh = boxMesh({1.5f, 1, 1.5f}, {0.9f, 0.75f, 0.2f, 1});
  out.box = &box;

  GameObject& water = s.create("water");
  water.transform().setPosition({0, kWaterLevel, 0});
  auto& wr = water.add<MeshRenderer>();
  wr.mesh = gridMesh(160, 400, {0.05f, 0.22f, 0.28f, 1});
  out.water = &water;

  GameObject& smoke = s.create("Smoke");
  smoke.transform().setPosition({4, kWaterLevel + 2, 20});
  auto& ps = smoke.add<ParticleSystem>();
  ps.kind = ParticleKind::Smoke;
  ps.color = {0.3f, 0.3f, 0.3f, 0.8f};

  GameObject& canvas = s.create("Canvas");
  canvas.add<Canvas>();
  s.ui().setCanvas(&canvas);
  GameObject& panel = widget(s, canvas, "panel", {0, 0}, {40, 40}, {300, 160});
  auto& img = panel.add<Image>();
  img.color = {0.85f, 0.1f, 0.1f, 1};
  img.sprite = "no_such_picture";
  out.panel = &panel;

  GameObject& en = widget(s, canvas, "english", {0.5f, 1}, {0, -80}, {1200, 90});
  auto& t1 = en.add<Text>();
  t1.text = "Full speed ahead!";
  t1.fontSize = 60;
  out.english = &en;
  GameObject& ru = widget(s, canvas, "russian", {0.5f, 1}, {0, -180}, {1200, 90});
  auto& t2 = ru.add<Text>();
  t2.text = "Полный вперед!";
  t2.fontSize = 60;
  t2.color = {1, 0.9f, 0.3f, 1};
  out.russian = &ru;
  return out;
}

}  // namespace ballast::testing
