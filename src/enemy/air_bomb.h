#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class Rigidbody;

// A falling bomb's fields: the water line, whether it has splashed, and its effects.
#define AIR_BOMB_FIELDS(X)                     \
  X(own, float, heighWater, 0)                 \
  X(own, bool, premVsplesk, true)              \
  X(own, Ref<GameObject>, vsplesk)             \
  X(own, Ref<GameObject>, vzryv)               \
  X(own, Ref<GameObject>, vzryvDeep)           \
  X(own, Ref<GameObject>, vspl)                \
  X(own, Ref<GameObject>, vzr)

// An aircraft's bomb: falls, splashes and slows in the water, bursts at every touch.
class AirBomb : public ComponentOf<AirBomb> {
 public:
  std::string_view className() const override { return "AirBomb"; }
  void awake() override;
  void fixedUpdate(float h) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(AIR_BOMB_FIELDS)

  // Names the fields of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
