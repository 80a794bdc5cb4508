#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

// The timer arrow's rectangle and its next tick.
#define TIMER_FIELDS(X)                          \
  /* the arrow's own rectangle */                \
  X(own, Ref<GameObject>, strelkaTr)             \
  /* game time of the next tick */               \
  X(own, double, timeStart, 0)

// A running torpedo's timer arrow: one tick clockwise every half second of game time, a turn a minute.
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
