#pragma once

#include "platform/component.h"
#include "platform/fields.h"

namespace ballast {

class Registry;

// The flight of an enemy aircraft that holds its heading and height.
#define LEVEL_FLIGHT_FIELDS(X)                                         \
  /* Air speed, world units a second. */                               \
  X(own, float, speed, 2.0f)                                           \
  /* The aircraft leaves once this far from the own boat, world units. */ \
  X(own, float, distanceDestroy, 450)

// An enemy aircraft flying straight and level until it is out of sight of the boat.
class LevelFlight : public ComponentOf<LevelFlight> {
 public:
  std::string_view className() const override { return "LevelFlight"; }
  void fixedUpdate(float h) override;

  BALLAST_DECLARE_FIELDS(LEVEL_FLIGHT_FIELDS)

  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
