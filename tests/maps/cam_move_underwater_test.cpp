#include <gtest/gtest.h>

#include "../scene/game_scene.h"
#include "boat/button_manager.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "platform/environment.h"
#include "platform/mesh.h"
#include "shell/menu.h"

namespace ballast {
namespace {

class UnderWaterLight : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.built);
    game.run(4);  // the first boat is made and taken up
    game.scene.find("scrObj")->get<Menu>()->closeMenu();
    rig = game.scene.find("MainCamera")->get<CamMove>();
    ASSERT_NE(rig, nullptr);
  }
  // Puts the boat at a depth below the surface (world units) with the rig's height over it, and plays on.
  void holdAt(float depth, float rigHeight) {
    ButtonManager::targetDept = ButtonManager::highWater - depth;
    GameObject* boat = game.scene.find("player");
    ASSERT_NE(boat, nullptr);
    Vec3 p = boat->transform().position();
    p.y = ButtonManager::targetDept;
    boat->transform().setPosition(p);
    rig->highCam = rigHeight;
    game.run(5);
  }
  float shaftAlpha() const { return rig->shafts->transform().children().front()->gameObject().get<MeshRenderer>()->tint.a; }

  testing::GameScene game{1280, 720};
  CamMove* rig = nullptr;
  const RenderSettings& render = game.scene.render();
};

TEST_F(UnderWaterLight, DarkensAndTurnsBlueWithDepthAndIsWhiteAgainAboveTheWater) {
  holdAt(0.9f, -0.5f);  // periscope depth, the view lowered just under the surface
  ASSERT_TRUE(CamMove::downCamWater);
  const Color shallowLight = render.lightFilter, shallowFog = render.fogColor;
  const float shallowShafts = shaftAlpha();
  EXPECT_GT(shallowLight.g, 0.6f) << "just under the surface the light is nearly the daylight";
  holdAt(3.75f, 1);  // 30 m
  ASSERT_TRUE(CamMove::downCamWater);
  const Color deepLight = render.lightFilter, deepFog = render.fogColor;
  EXPECT_LT(deepLight.g, shallowLight.g * 0.7f);
  EXPECT_LT(deepFog.r + deepFog.g + deepFog.b, (shallowFog.r + shallowFog.g + shallowFog.b) * 0.8f);
  // the red goes first
  EXPECT_GT(deepLight.b / deepLight.r, shallowLight.b / shallowLight.r);
  EXPECT_GT(deepFog.b / deepFog.r, shallowFog.b / shallowFog.r);
  EXPECT_LT(shaftAlpha(), shallowShafts);
  // enough light is left to make out the boat
  EXPECT_GT(deepLight.r, 0.2f);
  // the motes drift around the view, wherever it goes
  const Vec3 eye = rig->transform().position();
  EXPECT_LT(glm::length(rig->blick->transform().position() - eye), 0.01f);
  EXPECT_TRUE(rig->shafts->activeInHierarchy());

  // the surface look, by whichever way the camera gets there, brings back the open air's light and fog
  rig->offDeepWater();
  EXPECT_EQ(render.lightFilter.to32(), (Color{1, 1, 1, 1}).to32());
  EXPECT_EQ(render.fogColor.to32(), (Color{rig->fogR, rig->fogG, rig->fogB, 1}).to32());
  holdAt(3.75f, 1);
  rig->onOffDeptObj();
  ASSERT_TRUE(CamMove::downCamWater);
  holdAt(0, 1);
  ASSERT_FALSE(CamMove::downCamWater);
  EXPECT_EQ(render.lightFilter.to32(), (Color{1, 1, 1, 1}).to32());
  EXPECT_FALSE(rig->shafts->activeInHierarchy());
}

TEST_F(UnderWaterLight, ACameraCarriedAcrossTheSurfaceInOneFrameTakesTheLookOfItsSide) {
  Transform& eye = rig->transform();
  const auto jumpTo = [&](float height) {
    Vec3 p = eye.position();
    p.y = height;
    eye.setPosition(p);
    game.run(1.0 / 60);
  };
  jumpTo(ButtonManager::highWater - 2);
  EXPECT_TRUE(CamMove::downCamWater);
  EXPECT_TRUE(render.fog);
  jumpTo(ButtonManager::highWater + 2);
  EXPECT_FALSE(CamMove::downCamWater);
  EXPECT_FALSE(render.fog);
  // the dock's own camera works far below the sea's height and keeps the open air
  Office::dockMode = true;
  jumpTo(1);
  EXPECT_FALSE(CamMove::downCamWater);
}

}  // namespace
}  // namespace ballast
