#include "enemy/air_bomb.h"

#include "boat/button_manager.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// In the water the bomb slows to this drag, and is gone this far below the surface.
constexpr float kWaterDrag = 12, kGoneBelow = 20;
// The splash and the bursts live this long.
constexpr float kSplashLife = 5, kBlastLife = 6;
}  // namespace

void AirBomb::awake() { heighWater = ButtonManager::highWater; }

void AirBomb::fixedUpdate(float) {
  const Vec3 at = transform().position();
  if (at.y < heighWater && premVsplesk) {
    if (GameObject* splash = vsplesk.get()) {
      vspl = &scene().instantiate(*splash, Vec3(at.x, heighWater, at.z), quatFromEuler(Vec3(-90, 0, 0)));
      scene().destroy(*vspl, kSplashLife);
    }
    if (Rigidbody* b = gameObject().get<Rigidbody>()) b->setDrag(kWaterDrag);
    premVsplesk = false;
  }
  if (at.y < heighWater - kGoneBelow) scene().destroy(gameObject());
}

void AirBomb::onContact(const ContactInfo& c) {
  if (!c.enter) return;
  const Vec3 at = transform().position();
  if (GameObject* blast = (at.y > heighWater ? vzryv : vzryvDeep).get()) {
    vzr = &scene().instantiate(*blast, at, Quat(1, 0, 0, 0));
    scene().destroy(*vzr, kBlastLife);
  }
}

void AirBomb::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, AirBomb, AIR_BOMB_FIELDS); }

}  // namespace ballast
