#pragma once

#include "enemy/escort_hull.h"

namespace ballast {

// The minesweeper's own fields: its speed cap and the convoy it keeps with.
#define TRAL_MOVE_FIELDS(X)                        \
  X(own, float, speed, 0.525f)                     \
  X(own, float, speedConvoi, 0.525f)               \
  X(own, float, angleConvoi, 0)

// A minesweeper: a small escort that sails with its convoy, two fires; it also finds a boat just under the
// surface nearby, and drops one charge an attack.
class TralMove : public EscortOf<TralMove, kMinesweeper, kMinesweeperHunt> {
 public:
  std::string_view className() const override { return "TralMove"; }
  // Set-up: the escort's, then the convoy's speed and heading to keep.
  void start() override;

  BALLAST_DECLARE_FIELDS(TRAL_MOVE_FIELDS)

  // Hunts a boat found surfaced within sight or shallow within a third of it, else keeps the convoy's
  // heading and speed; it always turns one way or the other.
  void searchBoat();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 protected:
  float speedCap() const override { return speed; }
  void onClearWay() override { searchBoat(); }
};

}  // namespace ballast
