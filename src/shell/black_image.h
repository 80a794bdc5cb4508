#pragma once

#include "platform/component.h"
#include "platform/fields.h"

namespace ballast {

class Registry;

// The fade's phase.
#define BLACK_IMAGE_FIELDS(X)                                         \
  /* Phase of the fade: false darkening (or idle), true clearing. */  \
  X(shared, bool, black)

// The full-screen fade between screens.
class BlackImage : public ComponentOf<BlackImage> {
 public:
  std::string_view className() const override { return "BlackImage"; }
  BALLAST_DECLARE_FIELDS(BLACK_IMAGE_FIELDS)
  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
