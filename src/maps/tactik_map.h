#pragma once

#include "platform/component.h"

namespace ballast {

class Registry;

// The tactical map: a top view that steers along waypoints.
class TactikMap : public ComponentOf<TactikMap> {
 public:
  std::string_view className() const override { return "TactikMap"; }
  // The tactical map is open, and its mode flag.
  static bool tacticMode, mapModeTactic;
  // Route and view operations, completed with the tactical map.
  void resetWay();
  void buttonTacticOff();
  void tacCamOff();
  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
