#pragma once

#include "enemy/warship_hull.h"

namespace ballast {

// The cruiser: the heaviest enemy, three propellers.
class warSheep : public WarshipOf<warSheep, kCruiser, kCruiserHunt> {
 public:
  std::string_view className() const override { return "warSheep"; }
  // Names the fields and operations of this class.
  static void registerIn(Registry& r) { registerWarship(r, "warSheep"); }
};

}  // namespace ballast
