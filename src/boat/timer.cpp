#include "boat/timer.h"

#include "platform/scene.h"
#include "platform/transform.h"

namespace ballast {

namespace {
// One tick: this many degrees about the screen normal, this often (one turn a minute).
constexpr float kTickDegrees = -3;
constexpr double kTickSeconds = 0.5;
}  // namespace

void Timer::start() {
  strelkaTr = &transform();
  timeStart = scene().time().time + kTickSeconds;
}

void Timer::update(float) {
  const double now = scene().time().time;
  if (now <= timeStart) return;
  if (Transform* t = strelkaTr.get()) t->rotateLocal(Vec3(0, 0, 1), kTickDegrees);
  timeStart = now + kTickSeconds;
}

void Timer::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, Timer, TIMER_FIELDS); }

}  // namespace ballast
