#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

// The fields of a timer arrow.
#define TIMER_FIELDS(X)                 \
  X(own, Ref<Transform>, strelkaTr)     \
  X(own, double, timeStart, 0)

// A timer arrow on the torpedo timer panel: one clockwise turn a minute of game time, in ticks.
class Timer : public ComponentOf<Timer> {
 public:
  std::string_view className() const override { return "Timer"; }
  void start() override;
  void update(float dt) override;

  BALLAST_DECLARE_FIELDS(TIMER_FIELDS)

  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
