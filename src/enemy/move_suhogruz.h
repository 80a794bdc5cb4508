#pragma once

#include "enemy/ship_hull.h"

namespace ballast {

// Heights the two named cargo ships float at, deeper laden than the rest.
inline constexpr float kDeepDraught = 468.1f, kArmedDraught = 467.98f;

// The cargo ship's own fields: its speed cap and the armed variant's machine gun.
#define MOVE_SUHOGRUZ_FIELDS(X)                    \
  X(own, float, maxSpeed, 0.525f)                  \
  X(own, Ref<GameObject>, stvol)                   \
  X(own, Ref<GameObject>, pointFire)               \
  X(own, Ref<GameObject>, mashBUllet)              \
  X(own, Ref<GameObject>, fireMash)                \
  X(own, double, timeStartMash, 0)                 \
  X(own, float, deltaMash, 0.2f)                   \
  X(own, float, dispersion, 0)                     \
  X(own, float, dispersion2, 0)                    \
  X(own, float, disp_x, 0)                         \
  X(own, float, disp_y, 0)                         \
  X(own, float, disp_z, 0)                         \
  X(own, Ref<Transform>, stvolTr)                  \
  X(own, Ref<Transform>, pointFireTr)

// A cargo ship: floats at its template's draught, sails at the convoy's speed; "suh2Pref" is armed.
class MoveSuhogruz : public ShipOf<MoveSuhogruz, kCargoShip> {
 public:
  std::string_view className() const override { return "MoveSuhogruz"; }
  // Set-up: the hull, the draught by the copy's name, the armed ship's gun, the convoy's speed.
  void start() override;
  // The hull's step, then the armed ship's machine gun.
  void fixedUpdate(float h) override;

  BALLAST_DECLARE_FIELDS(MOVE_SUHOGRUZ_FIELDS)

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 protected:
  float speedCap() const override { return maxSpeed; }
  void onSunk() override;

 private:
  bool armed() const;
  void fireMachineGun();
};

}  // namespace ballast
