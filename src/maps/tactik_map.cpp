#include "maps/tactik_map.h"

namespace ballast {

// The tactical map builds on these; until it lands the calls change nothing.
BALLAST_PENDING_OPERATIONS(TactikMap,
                           resetWay, buttonTacticOff, tacCamOff)

void TactikMap::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, TactikMap, TACTIK_MAP_FIELDS);
  BALLAST_REGISTER_PENDING(r, TactikMap);
}

}  // namespace ballast
