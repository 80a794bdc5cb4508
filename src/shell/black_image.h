#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class Image;
class Widget;

// Screen changes run this long after their fade starts, while the screen is dark.
inline constexpr float kScreenChangeDelay = 4;

// The fade's phase and its timing.
#define BLACK_IMAGE_FIELDS(X)                                                 \
  /* Phase of the fade: false darkening (or idle), true clearing. */          \
  X(shared, bool, black)                                                      \
  /* the overlay object itself */                                             \
  X(own, Ref<GameObject>, thisGameObj)                                        \
  /* how fast the overlay darkens and clears */                               \
  X(own, float, fadeSpeed, 0.8f)                                              \
  /* seconds the screen stays fully black */                                  \
  X(own, float, timeBlack, 2)                                                 \
  /* the clearing has been scheduled for this darkening */                    \
  X(own, bool, premIn, false)

// The full-screen fade between screens: darkens, holds, clears and hides itself.
class BlackImage : public ComponentOf<BlackImage> {
 public:
  std::string_view className() const override { return "BlackImage"; }
  void update(float dt) override;
  BALLAST_DECLARE_FIELDS(BLACK_IMAGE_FIELDS)
  // Switches from darkening to clearing (deferred).
  void prem();
  // Starts a fade on the overlay object; the screen is dark 4 s later, whatever the overlay was doing.
  static void startFade(GameObject* overlay);
  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  // When the last fade was asked for, so a fade asked for while the screen was already dark still holds it.
  double requestedAt_ = 0;
  Image* image_ = nullptr;
  Widget* rect_ = nullptr;
};

}  // namespace ballast
