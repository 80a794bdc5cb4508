#pragma once

#include "enemy/escort_hull.h"

namespace ballast {

// What the destroyer and the cruiser add: their speed cap and their further propellers.
#define WARSHIP_HULL_FIELDS(X)                     \
  X(own, float, maxSpeedSheep, 1.61f)              \
  X(own, Ref<GameObject>, vint2)                   \
  X(own, Ref<GameObject>, vint3)

// Start delay of the destroyer and the cruiser, seconds.
inline constexpr float kWarshipDelay = 3;

// Base of the destroyer and the cruiser: enemies once their start delay is over, two or three propellers.
class WarshipHull : public EscortHull {
 public:
  WarshipHull(const ShipKind& kind, float maxSpeed);

  BALLAST_DECLARE_FIELDS(WARSHIP_HULL_FIELDS)

  // The hunt for the boat, its turning power and its two charges an attack, completed with the escorts.
  void searchBoat();
  void changeRotate();
  void createBombs();
  void twoBomb();

  // Names the fields and operations under a warship's class name.
  static void registerWarship(Registry& r, std::string_view cls);

 protected:
  float speedCap() const override { return maxSpeedSheep; }
  void onClearWay() override { searchBoat(); }
  void onStartDelayOver() override;
  void turnPropellers() override;
};

// A warship behaviour of one kind.
template <class Derived, const ShipKind& K, float MaxSpeed>
class WarshipOf : public WarshipHull {
 public:
  WarshipOf() : WarshipHull(K, MaxSpeed) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ballast
