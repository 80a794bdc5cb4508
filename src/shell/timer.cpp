#include "shell/timer.h"

#include "platform/scene.h"

namespace ballast {

namespace {
// A tick every half second turns the arrow 3 degrees clockwise.
constexpr double kTick = 0.5;
constexpr float kTickDegrees = -3;
}  // namespace

void Timer::start() {
  strelkaTr = &gameObject();
  timeStart = scene().time().time + kTick;
}

void Timer::update(float) {
  const double now = scene().time().time;
  if (now <= timeStart) return;
  if (GameObject* arrow = strelkaTr.get()) arrow->transform().rotateLocal(Vec3(0, 0, 1), kTickDegrees);
  timeStart = now + kTick;
}

void Timer::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, Timer, TIMER_FIELDS); }

}  // namespace ballast
