#include "boat/button_manager.h"
#include "enemy/warship_hull.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// A found boat is lost once it is deeper than this below the surface.
constexpr float kLostBelow = 5;
// The mounts are fitted at this scale.
constexpr float kMountScale = 0.6f;
// The second charge follows the first after a draw from this range, seconds.
constexpr float kSecondMin = 0.5f, kSecondMax = 4;
}  // namespace

void WarshipHull::fitGuns() {
  GameObject* pref = prefGun.get();
  if (!pref) return;
  const Vec3* places[] = {&gun1, &gun2, &gun3, &gun4, &gun5, &gun6, &gun7, &gun8};
  for (int i = 1; i <= numGun; ++i) {
    GameObject& mount = scene().instantiate(*pref, transform().position(), transform().rotation(), &gameObject());
    mount.transform().setLocalScale(Vec3(kMountScale));
    // a mount without a place of its own stays at the ship's origin
    if (i <= static_cast<int>(std::size(places))) mount.transform().setLocalPosition(*places[i - 1]);
    gunCreate = &mount;
  }
}

void WarshipHull::searchBoat() {
  if (!measureBoat()) return;
  if (!foundBoat) {
    if (distToBoat >= distWiew || !ButtonManager::upPlayer) return;
    foundBoat = true;
  }
  // lost deep down, though this step still turns toward where it was
  if (ButtonManager::realDept > kLostBelow) foundBoat = false;
  turnTowardBoat();
  applyTurn();
}

void WarshipHull::afterFirstCharge() {
  lm = scene().random().range(kSecondMin, kSecondMax);
  scene().scheduler().invoke(*this, "twoBomb", lm);
}

void WarshipHull::twoBomb() {
  bmb2 = releaseCharge(pointBomb2Tr, nm2, name2);
  numBomb -= 1;
}

}  // namespace ballast
