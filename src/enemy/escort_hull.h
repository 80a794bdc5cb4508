#pragma once

#include <string>

#include "enemy/escort_rules.h"
#include "enemy/ship_hull.h"

namespace ballast {

// What every escort adds to the hull: a start delay, after which it takes up the own boat.
#define ESCORT_HULL_FIELDS(X)                      \
  X(own, double, TimeSt, 0)                        \
  X(own, float, delay, 3)                          \
  X(own, bool, findPlayer, false)

// The hunt: the boat found or lost, where it lies, the sight, the turning power and the depth charges.
#define ESCORT_SEARCH_FIELDS(X)                    \
  X(own, bool, foundBoat, false)                   \
  /* horizontal offset to the boat (x, 0, z) */    \
  X(own, Vec3, mer, 0.0f)                          \
  X(own, float, distToBoat, 0)                     \
  X(own, float, distDemage, 1000)                  \
  X(own, float, distWiew, 390)                     \
  X(own, Vec3, playerDirection, 0.0f)              \
  X(own, Vec3, cross, 0.0f)                        \
  X(own, float, maxSpeedSheep, 1.61f)              \
  X(own, float, minRotate, 1300)                   \
  X(own, float, maxRotate, 4900)                   \
  X(own, float, delayRotate, 100)                  \
  X(own, double, timeStartRotate, 0)               \
  X(own, Ref<GameObject>, prefBomb)                \
  X(own, Ref<GameObject>, point1)                  \
  X(own, Ref<GameObject>, point2)                  \
  X(own, Ref<Transform>, pointBomb1Tr)             \
  X(own, Ref<Transform>, pointBomb2Tr)             \
  X(own, float, numBomb, 0)                        \
  X(own, float, minBomb, 80)                       \
  X(own, float, maxMomb, 110)                      \
  X(own, float, distBomb, 30)                      \
  X(own, float, delayBomb, 8)                      \
  X(own, double, timeStartBomb, 0)                 \
  X(own, Ref<GameObject>, bmb1)                    \
  X(own, Ref<GameObject>, bmb2)                    \
  X(own, int, nm, 0)                               \
  X(own, int, nm2, 0)                              \
  X(own, std::string, name1)                       \
  X(own, std::string, name2)

// Base of the three escorts: they wait out their start delay, then measure the boat every step, hunt it
// once found and drop depth charges on it while it is submerged and near.
class EscortHull : public ShipHull {
 public:
  EscortHull(const ShipKind& kind, const EscortRules& rules);
  // Set-up: the hull, the time of creation, the charges carried, full thrust chosen.
  void start() override;
  // The escort's step: the start delay, then hull, sweep, distance check and attack, or the sinking.
  void fixedUpdate(float h) override;

  BALLAST_DECLARE_FIELDS(ESCORT_HULL_FIELDS)
  BALLAST_DECLARE_FIELDS(ESCORT_SEARCH_FIELDS)

  // Redraws the turning power at most every delayRotate seconds.
  void changeRotate();
  // Releases a charge at point1 set to the boat's height, if the boat is found and charges are left.
  void createBombs();

  // Names the escort fields and the shared hunt operations under a behaviour's class name.
  static void registerEscort(Registry& r, std::string_view cls);

 protected:
  // What the escort does when its start delay is over (the warships show themselves as enemies).
  virtual void onStartDelayOver() {}
  // What follows the first charge of an attack (the warships' second one).
  virtual void afterFirstCharge() {}
  // Measures the horizontal offset to the boat; false when there is no boat or the escort went for being too far.
  bool measureBoat();
  // Points playerDirection, the turning power and directionRotate at the boat.
  void turnTowardBoat();
  // Turns the hull with directionRotate times the turning power about its own downward axis.
  void applyTurn();
  // A charge at a release point, named by the boat's height: the integer kept in height and its text in name.
  GameObject* releaseCharge(const Ref<Transform>& at, int& height, std::string& name);

 private:
  void attack();
};

// An escort behaviour of one kind.
template <class Derived, const ShipKind& K, const EscortRules& R>
class EscortOf : public EscortHull {
 public:
  EscortOf() : EscortHull(K, R) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ballast
