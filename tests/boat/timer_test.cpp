#include <gtest/gtest.h>

#include "platform/scene.h"
#include "boat/timer.h"

namespace ballast {
namespace {

float arrowAngle(const GameObject& o) { return o.transform().localEulerAngles().z; }

// The arrow ticks 3 degrees clockwise each half second of game time, and waits while the game is paused.
TEST(Timer, TicksClockwiseEveryHalfSecondOfGameTime) {
  Scene scene;
  GameObject& arrow = scene.create("strelka");
  arrow.add<Timer>();
  scene.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(arrowAngle(arrow), 0);
  for (int i = 0; i < 31; ++i) scene.frame(1.0f / 60);
  EXPECT_NEAR(arrowAngle(arrow), 357, 1e-3);
  scene.time().timeScale = 0;
  for (int i = 0; i < 120; ++i) scene.frame(1.0f / 60);
  EXPECT_NEAR(arrowAngle(arrow), 357, 1e-3);
  scene.time().timeScale = 1;
  for (int i = 0; i < 60 * 59; ++i) scene.frame(1.0f / 60);
  EXPECT_NEAR(std::fmod(arrowAngle(arrow) + 360, 360.0f), 0, 4);
}

}  // namespace
}  // namespace ballast
