#pragma once

#include "enemy/ship_hull.h"

namespace ballast {

// The liner's own fields: its speed cap and its two smoking funnels out of four.
#define MOVE_LAINER_FIELDS(X)                      \
  X(own, float, maxSpeed, 1.61f)                   \
  X(own, Ref<GameObject>, fogOnTube)               \
  X(own, Ref<GameObject>, fog2)                    \
  X(own, Ref<ParticleSystem>, fog2Part)            \
  X(own, int, variant, 0)                          \
  X(own, Vec3, posFog1, 0, 2.367f, 3.56f)          \
  X(own, Vec3, posFog2, 0, 2.367f, 1.158f)         \
  X(own, Vec3, posFog3, 0, 2.367f, -1.092f)        \
  X(own, Vec3, posFog4, 0, 2.367f, -3.34f)         \
  X(own, Vec3, rotFog, -90, 0, 0)

// A liner (and the hospital ship converted from one): fast, alone, two funnels smoking.
class MoveLainer : public ShipOf<MoveLainer, kLiner> {
 public:
  std::string_view className() const override { return "MoveLainer"; }
  // Set-up: the hull and two smoking funnels drawn from the layouts.
  void start() override;

  BALLAST_DECLARE_FIELDS(MOVE_LAINER_FIELDS)

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 protected:
  float speedCap() const override { return maxSpeed; }
  void settleSmoke() override;

 private:
  void makeFunnelSmoke();
};

}  // namespace ballast
