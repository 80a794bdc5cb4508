#pragma once

#include "platform/component.h"
#include "platform/fields.h"

namespace ballast {

class Registry;

// The fade's phase and pace.
#define BLACK_IMAGE_FIELDS(X)                                         \
  /* Phase of the fade: false darkening (or idle), true clearing. */  \
  X(shared, bool, black)                                              \
  X(own, float, fadeSpeed, 0.8f)                                      \
  /* Seconds the screen stays fully black. */                         \
  X(own, float, timeBlack, 2)                                         \
  /* The clearing has been scheduled for this darkening. */           \
  X(own, bool, premIn, false)

// The full-screen fade between screens: darkens, holds black, clears, then hides itself.
class BlackImage : public ComponentOf<BlackImage> {
 public:
  std::string_view className() const override { return "BlackImage"; }
  void update(float dt) override;
  bool hasFixedUpdate() const override { return false; }
  BALLAST_DECLARE_FIELDS(BLACK_IMAGE_FIELDS)
  // Ends the hold: the overlay starts clearing.
  void prem();
  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  bool wasClearing_ = false;
};

}  // namespace ballast
