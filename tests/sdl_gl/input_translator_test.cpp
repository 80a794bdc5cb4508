/*
 * Feeds raw mouse, finger, key and resize events to the translator and reads the results from the
 * scene's input state, its interface and its screen. Window positions count down from the top
 * edge, while the game's count up from the bottom, so the tests check the flip as well. beginFrame
 * marks the border between frames: what an event reports lasts until the next call of it.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/scene.h"
#include "platform/sdl_gl/input/input_translator.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast::input {
namespace {

using Phase = Touch::Phase;

class InputTranslation : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.screen().width = 1920;
    scene.screen().height = 1080;
  }
  // Returns a pointer into the live touch list, so look the touch up again after each event or
  // beginFrame rather than keep it; null when no touch has that id.
  const Touch* touch(int id) {
    for (const Touch& t : scene.input().touches)
      if (t.id == id) return &t;
    return nullptr;
  }
  Scene scene;
  InputTranslator in;
};

TEST_F(InputTranslation, MouseTouchesTheInterfaceWithTheOriginAtTheBottom) {
  GameObject& canvas = scene.create("Canvas");
  canvas.add<Canvas>();
  scene.ui().setCanvas(&canvas);
  GameObject& b = scene.create("button", &canvas);
  auto& w = b.add<Widget>();
  w.anchorAt({0, 0});
  w.sizeDelta = {200, 100};
  b.add<Image>();
  b.add<Button>();
  in.mouse(scene, FingerChange::Down, {50, 1030}, false);  // 50 px above the bottom edge
  EXPECT_EQ(scene.ui().pressed(), &b);
  EXPECT_EQ(scene.input().pointer, Vec2(50, 50));
  ASSERT_NE(touch(kMouseTouchId), nullptr);
  EXPECT_EQ(touch(kMouseTouchId)->phase, Phase::Began);
  in.mouse(scene, FingerChange::Up, {50, 1030}, false);
  EXPECT_EQ(scene.ui().pressed(), nullptr);
  EXPECT_FALSE(scene.input().pointerHeld);
}

TEST_F(InputTranslation, FingersMoveThroughTheirPhasesAndAddUpTheirMovement) {
  InputState& s = scene.input();
  in.beginFrame(s);
  in.finger(scene, FingerChange::Down, 3, {0.5f, 0.5f});
  in.finger(scene, FingerChange::Move, 3, {0.6f, 0.5f});
  ASSERT_NE(touch(3), nullptr);
  EXPECT_EQ(touch(3)->phase, Phase::Began);  // landed this frame, moved or not
  in.beginFrame(s);
  EXPECT_EQ(touch(3)->phase, Phase::Stationary);
  EXPECT_EQ(touch(3)->delta, Vec2(0.0f));
  in.finger(scene, FingerChange::Move, 3, {0.7f, 0.4f});
  in.finger(scene, FingerChange::Move, 3, {0.8f, 0.3f});
  EXPECT_EQ(touch(3)->phase, Phase::Moved);
  // Only the two moves since beginFrame count: x goes from 0.6 to 0.8 of 1920, which is 384, and y
  // from 0.5 to 0.3 of 1080, which is 216.
  EXPECT_NEAR(touch(3)->delta.x, 384, 1e-3);
  EXPECT_NEAR(touch(3)->delta.y, 216, 1e-3);  // up the screen is +y
  in.finger(scene, FingerChange::Down, 4, {0.1f, 0.1f});
  in.finger(scene, FingerChange::Up, 3, {0.8f, 0.3f});
  EXPECT_EQ(touch(3)->phase, Phase::Ended);
  in.finger(scene, FingerChange::Up, 9, {0.1f, 0.1f});  // never landed: ignored
  // A lifted finger stays listed as Ended for the rest of its frame, so game code can see it; the
  // next beginFrame drops it.
  in.beginFrame(s);
  EXPECT_EQ(touch(3), nullptr);
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].id, 4);
}

TEST_F(InputTranslation, KeysPressedThisFrameAndKeysHeld) {
  InputState& s = scene.input();
  in.keyDown(s, 'w');
  in.keyDown(s, keys::kLeft);
  // Key code 0 stands for no key and must not enter either list.
  in.keyDown(s, 0);
  EXPECT_EQ(s.keysDown, (std::vector<int>{'w', keys::kLeft}));
  in.beginFrame(s);
  EXPECT_TRUE(s.keysDown.empty());
  EXPECT_EQ(s.keysHeld, (std::vector<int>{'w', keys::kLeft}));
  in.keyUp(s, 'w');
  EXPECT_EQ(s.keysHeld, (std::vector<int>{keys::kLeft}));
  in.releaseKeys(s);
  EXPECT_TRUE(s.keysHeld.empty());
}

TEST_F(InputTranslation, ScreenNeverShrinksBelowOnePixel) {
  InputTranslator::resize(scene.screen(), 0, -5);
  EXPECT_EQ(scene.screen().width, 1);
  EXPECT_EQ(scene.screen().height, 1);
  EXPECT_GT(scene.ui().scale(), 0);
}

}  // namespace
}  // namespace ballast::input
