#pragma once

#include "enemy/escort_hull.h"

namespace ballast {

// The minesweeper's own fields: its speed cap and the convoy it keeps with.
#define TRAL_MOVE_FIELDS(X)                        \
  X(own, float, speed, 0.525f)                     \
  X(own, float, speedConvoi, 0.525f)               \
  X(own, float, angleConvoi, 0)

// Start delay of the minesweeper, seconds.
inline constexpr float kMinesweeperDelay = 25;

// A minesweeper: a small escort that sails with its convoy, two fires.
class TralMove : public EscortOf<TralMove, kMinesweeper, kMinesweeperDelay> {
 public:
  std::string_view className() const override { return "TralMove"; }
  // Set-up: the escort's, then the convoy's speed and heading to keep.
  void start() override;

  BALLAST_DECLARE_FIELDS(TRAL_MOVE_FIELDS)

  // The hunt for the boat, its turning power and its charges, completed with the escorts.
  void searchBoat();
  void changeRotate();
  void createBombs();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 protected:
  float speedCap() const override { return speed; }
  void onClearWay() override { searchBoat(); }
};

}  // namespace ballast
