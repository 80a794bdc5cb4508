#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/mesh.h"
#include "platform/scene.h"
#include "platform/sdl_gl/render/frame_view.h"
#include "platform/sdl_gl/render/scene_gather.h"

namespace ballast::render {
namespace {

// Where the renderer's matrices put a world point, in pixels from the lower left.
Vec2 projected(const FrameView& v, Vec3 world) {
  const glm::vec4 clip = v.viewProjection * glm::vec4(world, 1.0f);
  const Vec2 ndc = Vec2(clip) / clip.w;
  return (ndc + 1.0f) * 0.5f * Vec2(static_cast<float>(v.width), static_cast<float>(v.height));
}

TEST(FrameView, DrawsWhereTheCameraPicks) {
  Scene scene;
  GameObject& o = scene.create("MainCamera");
  Camera& cam = o.add<Camera>();
  const Vec2 screen(1280, 720);
  struct Case {
    Vec3 position, euler;
    bool ortho;
  };
  // the picking maths of the camera and the renderer's matrices must agree, or touches miss what is drawn
  for (const Case& c : {Case{{0, 471, 0}, {0, 0, 0}, false}, Case{{10, 480, -5}, {20.57f, 135, 0}, false},
                        Case{{0, 900, 0}, {90, 0, 0}, true}, Case{{3, 472, 4}, {-10, 300, 15}, false}}) {
    o.transform().setPosition(c.position);
    o.transform().setEulerAngles(c.euler);
    cam.orthographic = c.ortho;
    cam.orthographicSize = 200;
    const FrameView v = makeFrameView(cam, 1280, 720);
    for (Vec3 local : {Vec3(0, 0, 10), Vec3(3, 1, 12), Vec3(-4, -2, 20), Vec3(1, 2, 5)}) {
      const Vec3 world = o.transform().transformPoint(local);
      const Vec3 expected = cam.worldToScreenPoint(world, screen);
      const Vec2 got = projected(v, world);
      EXPECT_NEAR(got.x, expected.x, 0.5f);
      EXPECT_NEAR(got.y, expected.y, 0.5f);
    }
  }
}

TEST(FrameView, EastIsRightAndUpIsUpLookingNorth) {
  Scene scene;
  GameObject& o = scene.create("MainCamera");
  const FrameView v = makeFrameView(o.add<Camera>(), 800, 600);
  EXPECT_GT(projected(v, {5, 0, 20}).x, 400);
  EXPECT_GT(projected(v, {0, 5, 20}).y, 300);
  EXPECT_TRUE(v.sees({0, 0, 20}, 1));
  EXPECT_FALSE(v.sees({0, 0, -20}, 1));  // behind
  EXPECT_FALSE(v.sees({0, 0, 5000}, 1));  // past the far clip
  EXPECT_TRUE(v.sees({0, 0, -20}, 25));   // a big thing around the eye
}

TEST(SceneGather, PicksTheDeepestEnabledCameraAndFindsWaterAndPlacements) {
  Scene scene;
  GameObject& top = scene.create("TopView");
  top.add<Camera>().depth = 1;
  GameObject& main = scene.create("MainCamera");
  main.add<Camera>().depth = 1;
  GameObject& other = scene.create("Other");
  other.add<Camera>().depth = 0;
  GameObject& ship = scene.create("ship");
  ship.transform().setLocalScale(Vec3(2));
  ship.transform().setPosition({10, 0, 0});
  GameObject& funnel = scene.create("funnel", &ship);
  funnel.transform().setLocalPosition({0, 1, 0});
  auto mesh = std::make_shared<Mesh>();
  funnel.add<MeshRenderer>().mesh = mesh;
  GameObject& water = scene.create("Water");
  water.add<MeshRenderer>().mesh = mesh;
  GameObject& hidden = scene.create("hidden", &ship);
  hidden.add<MeshRenderer>().mesh = mesh;
  hidden.setActive(false);

  SceneItems items;
  gatherScene(scene.root(), items);
  EXPECT_EQ(items.camera, main.get<Camera>());  // a tie goes to the main camera
  ASSERT_EQ(items.meshes.size(), 2u);
  EXPECT_FALSE(items.meshes[0].water);
  EXPECT_TRUE(items.meshes[1].water);
  // the child's world point: parent scale applies to its local offset
  EXPECT_EQ(Vec3(items.meshes[0].model[3]), Vec3(10, 2, 0));

  main.get<Camera>()->enabled = false;
  top.setActive(false);
  gatherScene(scene.root(), items);
  EXPECT_EQ(items.camera, other.get<Camera>());
}

}  // namespace
}  // namespace ballast::render
