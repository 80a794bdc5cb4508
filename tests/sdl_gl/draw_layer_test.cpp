#include <gtest/gtest.h>

#include "../scene/game_scene.h"
#include "platform/camera.h"
#include "platform/mesh.h"
#include "platform/sdl_gl/render/scene_gather.h"

namespace ballast::render {
namespace {

bool drawsObject(const SceneItems& items, const GameObject& o) {
  for (const MeshDraw& d : items.meshes)
    if (&d.renderer->gameObject() == &o) return true;
  return false;
}

TEST(DrawLayers, BoatMarkerShowsOnlyInTheTopView) {
  testing::GameScene game(1280, 720);
  ASSERT_TRUE(game.built);
  game.run(2);  // the boat is made and the camera takes it up
  GameObject* marker = game.scene.find("pointBoat");
  if (!marker) {
    // the marker shows while the boat is deep; find it hidden and show it as a dive would
    for (Transform* t : game.scene.root().transform().children())
      if (t->gameObject().name() == "pointBoat") marker = &t->gameObject();
  }
  ASSERT_NE(marker, nullptr);
  marker->setActive(true);

  SceneItems items;
  gatherScene(game.scene.root(), items);
  ASSERT_EQ(&items.camera->gameObject(), game.scene.find("MainCamera"));
  EXPECT_FALSE(drawsObject(items, *marker)) << "the game camera draws the tactical map's boat marker";
  EXPECT_TRUE(drawsObject(items, *game.scene.find("water"))) << "the game camera still draws the sea";

  // a top view that asks for the map's layer draws it
  GameObject& top = game.scene.create("TopView");
  top.transform().setPosition(marker->transform().position() + Vec3(0, 350, 0));
  top.transform().setEulerAngles({90, 0, 0});
  Camera& topCam = top.add<Camera>();
  topCam.orthographic = true;
  topCam.depth = 1;
  topCam.cullingMask = kAllLayers;
  gatherScene(game.scene.root(), items);
  ASSERT_EQ(items.camera, &topCam);
  EXPECT_TRUE(drawsObject(items, *marker));

  // the layer goes with copies
  GameObject& copy = game.scene.instantiate(*marker, Vec3(0.0f), Quat(1, 0, 0, 0));
  EXPECT_EQ(copy.layer(), DrawLayer::TacticalMap);
}

}  // namespace
}  // namespace ballast::render
