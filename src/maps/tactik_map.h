#pragma once

#include "platform/component.h"
#include "platform/fields.h"

namespace ballast {

class Registry;

// The tactical map's flags.
#define TACTIK_MAP_FIELDS(X)                          \
  /* The tactical map is open, and its mode flag. */  \
  X(shared, bool, tacticMode)                         \
  X(shared, bool, mapModeTactic)

// The tactical map: a top view that steers along waypoints.
class TactikMap : public ComponentOf<TactikMap> {
 public:
  std::string_view className() const override { return "TactikMap"; }
  BALLAST_DECLARE_FIELDS(TACTIK_MAP_FIELDS)
  // Route and view operations, completed with the tactical map.
  void resetWay();
  void buttonTacticOff();
  void tacCamOff();
  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
