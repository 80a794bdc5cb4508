#include "maps/tactik_map.h"

#include "platform/registry.h"

namespace ballast {

bool TactikMap::tacticMode, TactikMap::mapModeTactic;

// The tactical map comes in its own right; until then these do nothing.
void TactikMap::resetWay() {}
void TactikMap::buttonTacticOff() {}
void TactikMap::tacCamOff() {}

void TactikMap::registerIn(Registry& r) {
  r.addStatic("TactikMap", "tacticMode", &TactikMap::tacticMode);
  r.addStatic("TactikMap", "mapModeTactic", &TactikMap::mapModeTactic);
  r.addOperation("TactikMap", "resetWay", &TactikMap::resetWay);
  r.addOperation("TactikMap", "buttonTacticOff", &TactikMap::buttonTacticOff);
  r.addOperation("TactikMap", "tacCamOff", &TactikMap::tacCamOff);
}

}  // namespace ballast
