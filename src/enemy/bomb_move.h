#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class CapsuleCollider;
class MeshRenderer;
class Registry;
class Rigidbody;

// A depth charge's fields: its drags and mass, the set height read from its name, its state, effects and parts.
#define BOMB_MOVE_FIELDS(X)                        \
  X(own, float, dragUp, 0.1f)                      \
  X(own, float, dragWater, 10)                     \
  X(own, float, massBomb, 0.01f)                   \
  X(own, float, deptWater, 470.1f)                 \
  X(own, std::string, nameBomb)                    \
  X(own, float, deptBang, 0)                       \
  X(own, float, realDept, 0)                       \
  X(own, bool, under, false)                       \
  X(own, bool, underHit, false)                    \
  X(own, Ref<GameObject>, hitBomb)                 \
  X(own, Ref<GameObject>, vspl)                    \
  X(own, Ref<GameObject>, boilBomb)                \
  X(own, Ref<GameObject>, BombHit)                 \
  X(own, Ref<GameObject>, vspleskBomb)             \
  X(own, Ref<MeshRenderer>, meshBomb)              \
  X(own, Ref<CapsuleCollider>, colBomb)            \
  X(own, Ref<Rigidbody>, thisRigi)                 \
  X(own, Ref<Transform>, thisTransform)            \
  X(own, Ref<AudioSource>, sound1)                 \
  X(own, std::string, plesk, "splash")             \
  X(own, std::string, hitSound, "explosion")

// A depth charge (tag "bomb"): falls, splashes, sinks and bursts at the height in its name, at the floor, or
// on touching anything in the water; its capsule then widens into the blast volume for a few seconds.
class BombMove : public ComponentOf<BombMove> {
 public:
  std::string_view className() const override { return "BombMove"; }
  void start() override;
  void fixedUpdate(float h) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(BOMB_MOVE_FIELDS)

  // Removes the splash a second later.
  void destrVsplesk();
  // Removes the burst a second later.
  void destrHitBomb();
  // Hides the charge, widens its capsule into the blast volume and removes it three seconds later.
  void destrBomb();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void explode();
};

}  // namespace ballast
