#pragma once

#include "enemy/ship_hull.h"

namespace ballast {

// What every escort adds to the hull: a start delay, after which it takes up the own boat.
#define ESCORT_HULL_FIELDS(X)                      \
  X(own, double, TimeSt, 0)                        \
  X(own, float, delay, 3)                          \
  X(own, bool, findPlayer, false)

// Base of the three escorts: they wait out their start delay, then measure the boat every step.
class EscortHull : public ShipHull {
 public:
  EscortHull(const ShipKind& kind, float startDelay);
  // Set-up: the hull, the time of creation, full thrust chosen.
  void start() override;
  // The escort's step: the start delay, then hull, sweep and distance check, or the sinking.
  void fixedUpdate(float h) override;

  BALLAST_DECLARE_FIELDS(ESCORT_HULL_FIELDS)

  // Names the escort fields under a behaviour's class name.
  static void registerEscort(Registry& r, std::string_view cls);

 protected:
  // What the escort does when its start delay is over (the warships show themselves as enemies).
  virtual void onStartDelayOver() {}
};

// An escort behaviour of one kind.
template <class Derived, const ShipKind& K, float StartDelay>
class EscortOf : public EscortHull {
 public:
  EscortOf() : EscortHull(K, StartDelay) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ballast
