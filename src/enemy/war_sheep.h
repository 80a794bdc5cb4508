#pragma once

#include "enemy/warship_hull.h"

namespace ballast {

// Speed cap of the cruiser.
inline constexpr float kCruiserSpeed = 1.89f;

// The cruiser: the heaviest enemy, three propellers.
class warSheep : public WarshipOf<warSheep, kCruiser, kCruiserSpeed> {
 public:
  std::string_view className() const override { return "warSheep"; }
  // Names the fields and operations of this class.
  static void registerIn(Registry& r) { registerWarship(r, "warSheep"); }
};

}  // namespace ballast
