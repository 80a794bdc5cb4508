/*
 * Fires, heats and cools the machine gun. The on and off methods set premPul, by which gunStep
 * calls either pulemet or coolMashGun. curFire is the reserve left before overheating: firing
 * drains it, resting refills it up to fire, and the bar shows what is left.
 */
#include "boat/button_manager.h"
#include "game/widget_text.h"
#include "platform/audio_source.h"
#include "platform/random_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The barrel settles back after each shot at this share per second.
constexpr float kRecoilReturn = 15;
// Keeps the heating finite for a gunner of no efficiency at all.
constexpr float kLeastEfficiency = 0.01f;
}  // namespace

void ButtonManager::onPulemet() {
  premPul = true;
  setShown(mashGunBoat, true);
  if (AudioSource* a = soundMash.get()) {
    a->clip = mashSound;
    a->loop = true;
    a->play();
  }
}

void ButtonManager::offPulemet() {
  premPul = false;
  setShown(mashGunBoat, false);
  if (AudioSource* a = soundMash.get()) a->stop();
}

void ButtonManager::pulemet() {
  // Drained on each call, not on each shot. An efficiency of 100 takes about speedHeat, 50 nearly
  // twice that.
  curFire -= speedHeat / (Menu::effectMinnoMashKond / 100 + kLeastEfficiency);
  if (curFire < 0) offPulemet();
  Scene& s = scene();
  GameObject* barrel = stvolPul.get();
  const double now = s.time().time;
  // premPul is tested again because overheating may just have switched the gun off.
  if (now > timeStartMash && premPul) {
    RandomSource& rnd = s.random();
    disp_x = rnd.range(-dispersionPul, dispersionPul);
    disp_y = rnd.range(-dispersionPul, dispersionPul);
    disp_z = rnd.range(-dispersionPul, dispersionPul);
    timeStartMash = now + deltaMash;
    if (barrel) {
      Transform& b = barrel->transform();
      // Kept so the calls between shots can turn the barrel back to where it was before the kick.
      oldPosStvol = b.localEulerAngles();
      b.setLocalEulerAngles(oldPosStvol + Vec3(disp_x, -disp_y, -disp_z));
    }
    const GameObject* muzzle = fireObject.get();
    if (const GameObject* bullet = prefMash.get(); bullet && muzzle)
      s.instantiate(*bullet, muzzle->transform().position(), muzzle->transform().rotation());
    firePeregrev();
  } else if (barrel) {
    Transform& b = barrel->transform();
    b.setLocalRotation(slerp(b.localRotation(), quatFromEuler(oldPosStvol), kRecoilReturn * s.time().delta()));
  }
}

void ButtonManager::coolMashGun(float h) {
  if (curFire < fire) {
    curFire += speedCool * h;
    firePeregrev();
  } else {
    // Cuts off what the last cooling step added beyond full.
    curFire = fire;
  }
}

void ButtonManager::firePeregrev() {
  // A reserve of 30 out of 60 gives 50 percent, so half of sizeXFire. A zero capacity shows an
  // empty bar.
  fireM = fire != 0 ? curFire / fire * 100 : 0;
  sizeF = sizeXFire * fireM / 100;
  if (Widget* w = FiresizeEffect.get()) w->sizeDelta = Vec2(sizeF, sizeYFire);
}

}  // namespace ballast
