/*
 * Exercises deferred calls and repeating step sequences against game time, which stands still when
 * the time scale is zero. The fixture registers two operations of the controller under its class
 * name, since the scheduler is asked to run them by name. Tests then schedule work on a
 * controller, advance the scene frame by frame through run(), and read the game times the
 * operations recorded. Time advances only in whole frames, so a call may come up to one frame
 * after its delay, and the bounds allow for that.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {
namespace {

constexpr float kFrame = 1.0f / 60;

// A controller whose operations note the game time they ran at.
class Timed : public ComponentOf<Timed> {
 public:
  explicit Timed(std::vector<double>* ran) : ran(ran) {}
  std::string_view className() const override { return "SchedulerTimed"; }
  void update(float) override {
    if (invokeOnFrame != scene().time().frameCount) return;
    invokedAt = scene().time().time;
    scene().scheduler().invoke(*this, "closeMenu", 0.5f);
  }
  void closeMenu() { ran->push_back(scene().time().time); }
  void sinkOther() {
    ran->push_back(scene().time().time);
    // The time is recorded before this, so the entry proves the operation ran; with other left
    // null it only records.
    if (other) scene().destroy(other->gameObject());
  }

  std::vector<double>* ran;
  long long invokeOnFrame = -1;  // frame whose update schedules closeMenu
  double invokedAt = 0;
  Timed* other = nullptr;
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    Registry::instance().addOperation("SchedulerTimed", "closeMenu", &Timed::closeMenu);
    Registry::instance().addOperation("SchedulerTimed", "sinkOther", &Timed::sinkOther);
  }
  void run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 3.95 s gives 237 frames, where
    // truncation alone could lose one to float error.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) scene.frame(kFrame);
  }

  Scene scene;
  std::vector<double> menuRan;
  // Members are built in declaration order, and this one uses both scene and menuRan, so it must
  // stay below them.
  Timed& menu = scene.create("scrObj").add<Timed>(&menuRan);
  Scheduler& scheduler = scene.scheduler();
};

TEST_F(SchedulerTest, DeferredCallRunsOnceAfterItsDelayInGameTime) {
  scheduler.invoke(menu, "closeMenu", 4);
  EXPECT_TRUE(scheduler.isPending(menu, "closeMenu"));
  run(3.95f);
  EXPECT_TRUE(menuRan.empty());
  run(1);
  ASSERT_EQ(menuRan.size(), 1u);
  EXPECT_GE(menuRan[0], 4 - 1e-6);
  EXPECT_LT(menuRan[0], 4 + kFrame);
  EXPECT_FALSE(scheduler.isPending(menu, "closeMenu"));

  // At time scale 2 the same delay passes in half the real time.
  menuRan.clear();
  // 1.95 s of real time is now 3.9 s of game time, just short of the delay; 0.1 s more brings it
  // to 4.1.
  scene.time().timeScale = 2;
  scheduler.invoke(menu, "closeMenu", 4);
  run(1.95f);
  EXPECT_TRUE(menuRan.empty());
  run(0.1f);
  EXPECT_EQ(menuRan.size(), 1u);
}

TEST_F(SchedulerTest, DelayCountsFromTheGameTimeOfTheFrameThatAskedForIt) {
  run(1);
  menu.invokeOnFrame = scene.time().frameCount;
  run(1);
  ASSERT_EQ(menuRan.size(), 1u);
  EXPECT_GE(menuRan[0] - menu.invokedAt, 0.5 - 1e-6);
  EXPECT_LT(menuRan[0] - menu.invokedAt, 0.5 + kFrame);
}

TEST_F(SchedulerTest, NothingRunsWhileTheTimeScaleIsZero) {
  scheduler.invoke(menu, "closeMenu", 1);
  int steps = 0;
  scheduler.startSequence(menu, [&steps] {
    ++steps;
    return 0.25f;
  });
  run(0.5f);
  const int stepsBeforePause = steps;
  scene.time().timeScale = 0;
  run(10);
  EXPECT_TRUE(menuRan.empty());
  EXPECT_EQ(steps, stepsBeforePause);
  scene.time().timeScale = 1;
  // Half a second passed before the pause, so this reaches 0.95 s of the one-second delay. Had the
  // ten paused seconds counted, the call would have run already.
  run(0.45f);
  EXPECT_TRUE(menuRan.empty());
  run(0.1f);
  EXPECT_EQ(menuRan.size(), 1u);
}

TEST_F(SchedulerTest, CallsAndSequencesOfADestroyedObjectAreDropped) {
  std::vector<double> shipRan;
  Timed& ship = scene.create("ship").add<Timed>(&shipRan);
  int steps = 0;
  scheduler.startSequence(ship, [&steps] {
    ++steps;
    return 0.1f;
  });
  scheduler.invoke(ship, "closeMenu", 1);
  run(0.5f);
  const int stepsBeforeSinking = steps;
  EXPECT_GT(stepsBeforeSinking, 0);
  scene.destroy(ship.gameObject());
  run(2);
  EXPECT_EQ(steps, stepsBeforeSinking);
  EXPECT_TRUE(shipRan.empty());

  // A call that falls due with the call that destroys its object does not run either.
  std::vector<double> escortRan;
  Timed& escort = scene.create("escort").add<Timed>(&escortRan);
  menu.other = &escort;
  // Both calls fall due together, and the destroying one is queued first, so the escort's call is
  // already due when its object goes.
  scheduler.invoke(menu, "sinkOther", 0.5f);
  scheduler.invoke(escort, "closeMenu", 0.5f);
  run(1);
  EXPECT_EQ(menuRan.size(), 1u);
  EXPECT_TRUE(escortRan.empty());
  EXPECT_EQ(scene.find("escort"), nullptr);
}

TEST_F(SchedulerTest, CancelDropsOnlyThatOperation) {
  scheduler.invoke(menu, "closeMenu", 1);
  scheduler.invoke(menu, "closeMenu", 2);
  scheduler.invoke(menu, "sinkOther", 1);
  scheduler.invoke(menu, "noSuchOperation", 1);  // unregistered: skipped quietly
  // Two closeMenu calls are pending here, and one cancel has to remove both.
  scheduler.cancel(menu, "closeMenu");
  EXPECT_FALSE(scheduler.isPending(menu, "closeMenu"));
  EXPECT_TRUE(scheduler.isPending(menu, "sinkOther"));
  run(3);
  EXPECT_EQ(menuRan.size(), 1u);  // sinkOther only
}

TEST_F(SchedulerTest, SequenceWaitsTheSecondsEachStepReturns) {
  std::vector<double> at;
  // A negative wait ends the sequence. Without that a fifth step would index past the end of this
  // list.
  const std::vector<float> waits = {1, 2, 0.5f, -1};
  scheduler.startSequence(menu, [&] {
    at.push_back(scene.time().time);
    return waits[at.size() - 1];
  });
  run(6);
  ASSERT_EQ(at.size(), waits.size());
  // The first step does not wait: it runs by the end of the first frame.
  EXPECT_LE(at[0], kFrame + 1e-6);
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], waits[i - 1] - 1e-6) << i;
    EXPECT_LT(at[i] - at[i - 1], waits[i - 1] + kFrame + 1e-6) << i;
  }

  // A stopped sequence runs no further step.
  int steps = 0;
  scheduler.startSequence(menu, [&steps] {
    ++steps;
    return 0.1f;
  });
  run(0.25f);
  scheduler.stopSequences(menu);
  const int stepsWhenStopped = steps;
  run(1);
  EXPECT_EQ(steps, stepsWhenStopped);
}

}  // namespace
}  // namespace ballast
