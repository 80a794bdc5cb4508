#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

// An enemy gun's fields: its parts, shell and flash, range, sight, rate and scatter, and whether it still fights.
#define GUN_ENEMY_SCRIPT_FIELDS(X)                 \
  X(own, Ref<GameObject>, stvol)                   \
  X(own, Ref<GameObject>, pointFire)               \
  X(own, Ref<GameObject>, rayObj)                  \
  X(own, Ref<Transform>, trStvol)                  \
  X(own, Ref<Transform>, trPointFire)              \
  X(own, Ref<Transform>, rayObjektTr)              \
  X(own, Ref<Transform>, trGun)                    \
  X(own, Ref<GameObject>, prefFire)                \
  X(own, Ref<GameObject>, fireGun)                 \
  X(own, Ref<GameObject>, shot)                    \
  X(own, float, distFire, 150)                     \
  X(own, float, dist, 100)                         \
  X(own, float, delay, 5)                          \
  X(own, double, timeShot, 0)                      \
  X(own, float, dispersion, 0.1f)                  \
  X(own, float, dispersionX, 0)                    \
  X(own, float, dispersionY, 0)                    \
  X(own, float, dispersionZ, 0)                    \
  X(own, float, distPlayer, 0)                     \
  X(own, Vec3, playerDirection, 0.0f)              \
  X(own, Vec3, bash, 0.0f)                         \
  X(own, bool, premGun, true)

// A gun on a warship's mount: traverses onto a surfaced boat in range and fires at it, holding fire while its
// sight meets an enemy ship; a "Gun" body entering the mount knocks it out for good.
class GunEnemyScript : public ComponentOf<GunEnemyScript> {
 public:
  std::string_view className() const override { return "GunEnemyScript"; }
  void start() override;
  void update(float dt) override;
  void onTrigger(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(GUN_ENEMY_SCRIPT_FIELDS)

  // One shot: the muzzle flash and a scattered shell named as the enemy's.
  void fireGunShot();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
