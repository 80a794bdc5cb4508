#pragma once

#include "enemy/warship_hull.h"

namespace ballast {

// A destroyer: fast, two propellers, a hunter of the boat.
class esminetsMove : public WarshipOf<esminetsMove, kDestroyer, kDestroyerHunt> {
 public:
  std::string_view className() const override { return "esminetsMove"; }
  // Names the fields and operations of this class.
  static void registerIn(Registry& r) { registerWarship(r, "esminetsMove"); }
};

}  // namespace ballast
