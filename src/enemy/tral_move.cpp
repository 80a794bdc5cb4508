#include "enemy/tral_move.h"

#include "maps/scenario.h"
#include "platform/registry.h"

namespace ballast {

BALLAST_PENDING_OPERATIONS(TralMove, searchBoat, changeRotate, createBombs)

void TralMove::registerIn(Registry& r) {
  registerEscort(r, "TralMove");
  BALLAST_REGISTER_FIELDS(r, TralMove, TRAL_MOVE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, TralMove, StablePosition1, Obstacle_detection, move);
  BALLAST_REGISTER_PENDING(r, TralMove);
}

void TralMove::start() {
  EscortHull::start();
  speed = speedConvoi;
  speedConvoi = Scenario::speedConvoi;
  angleConvoi = transform().eulerAngles().y;
}

}  // namespace ballast
