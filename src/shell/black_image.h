#pragma once

#include "platform/component.h"

namespace ballast {

class Registry;

// The full-screen fade between screens.
class BlackImage : public ComponentOf<BlackImage> {
 public:
  std::string_view className() const override { return "BlackImage"; }
  // Phase of the fade: false darkening (or idle), true clearing.
  static bool black;
  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
