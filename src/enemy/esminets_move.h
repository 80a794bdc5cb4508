#pragma once

#include "enemy/warship_hull.h"

namespace ballast {

// Speed cap of the destroyer.
inline constexpr float kDestroyerSpeed = 1.61f;

// A destroyer: fast, two propellers, a hunter of the boat.
class esminetsMove : public WarshipOf<esminetsMove, kDestroyer, kDestroyerSpeed> {
 public:
  std::string_view className() const override { return "esminetsMove"; }
  // Names the fields and operations of this class.
  static void registerIn(Registry& r) { registerWarship(r, "esminetsMove"); }
};

}  // namespace ballast
