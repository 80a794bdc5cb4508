#include "boat/button_manager.h"
#include "platform/particle_system.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Below this much under the surface the boat leaves no wake.
constexpr float kWakeBand = 0.38f;
// The wake lies this far above the water so the sea does not hide it.
constexpr float kWakeLift = 0.01f;
}  // namespace

void ButtonManager::sledWiew() {
  GameObject* wake = sled.get();
  if (!wake) return;
  ParticleSystem* p = prSled.get();
  if (currentDept < waterHigh - kWakeBand) {
    if (p && p->looping) {
      p->looping = false;
      p->stop();
    }
    if (!p || !p->isAlive()) {
      wake->setActive(false);
      premSled = false;
    }
    return;
  }
  if (!premSled) {
    wake->setActive(true);
    if (p) {
      p->looping = true;
      p->play();
    }
    premSled = true;
  }
  wake->transform().setPosition(Vec3(xPos, waterHigh + kWakeLift, zPos));
}

}  // namespace ballast
