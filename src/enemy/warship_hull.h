#pragma once

#include "enemy/escort_hull.h"

namespace ballast {

// What the destroyer and the cruiser add: their further propellers.
#define WARSHIP_HULL_FIELDS(X)                     \
  X(own, Ref<GameObject>, vint2)                   \
  X(own, Ref<GameObject>, vint3)

// The second charge of each attack and the gun mounts fitted when the warship is created.
#define WARSHIP_GUN_FIELDS(X)                      \
  X(own, float, lm, 0)                             \
  X(own, Ref<GameObject>, prefGun)                 \
  X(own, int, numGun, 0)                           \
  X(own, Vec3, gun1, 0.0f)                         \
  X(own, Vec3, gun2, 0.0f)                         \
  X(own, Vec3, gun3, 0.0f)                         \
  X(own, Vec3, gun4, 0.0f)                         \
  X(own, Vec3, gun5, 0.0f)                         \
  X(own, Vec3, gun6, 0.0f)                         \
  X(own, Vec3, gun7, 0.0f)                         \
  X(own, Vec3, gun8, 0.0f)                         \
  X(own, Ref<GameObject>, gunCreate)

// Base of the destroyer and the cruiser: enemies once their start delay is over, two or three propellers,
// gun mounts, a hunt by sight of a surfaced boat only, and two charges an attack.
class WarshipHull : public EscortHull {
 public:
  WarshipHull(const ShipKind& kind, const EscortRules& rules);
  // Set-up: the escort's, then the gun mounts.
  void start() override;

  BALLAST_DECLARE_FIELDS(WARSHIP_HULL_FIELDS)
  BALLAST_DECLARE_FIELDS(WARSHIP_GUN_FIELDS)

  // Finds a surfaced boat within sight, loses it deeper than 5, and turns toward it while hunting.
  void searchBoat();
  // The attack's second charge, at point2, set to the boat's height at that moment.
  void twoBomb();

  // Names the fields and operations under a warship's class name.
  static void registerWarship(Registry& r, std::string_view cls);

 protected:
  float speedCap() const override { return maxSpeedSheep; }
  void onClearWay() override { searchBoat(); }
  void onStartDelayOver() override;
  void afterFirstCharge() override;
  void turnPropellers() override;

 private:
  void fitGuns();
};

// A warship behaviour of one kind.
template <class Derived, const ShipKind& K, const EscortRules& R>
class WarshipOf : public WarshipHull {
 public:
  WarshipOf() : WarshipHull(K, R) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ballast
