/*
 * Looks up the parts of the player's boat by scene path and keeps references to them for steering,
 * the periscope, torpedoes and guns. It also derives the trim forces from massBoat, so the mass
 * has to be set before the call. Without a "player" object it changes nothing.
 */
#include <string>

#include "boat/boat_class.h"
#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

void ButtonManager::getPlayer() {
  Scene& s = scene();
  GameObject* boat = s.find("player");
  if (!boat) return;
  if (GameObject* p = panelGun.get()) p->setActive(false);
  if (GameObject* p = panelTouchGun.get()) p->setActive(false);
  transformIgrok = &boat->transform();
  rigiIgrpk = boat->get<Rigidbody>();
  if (Rigidbody* rb = rigiIgrpk.get()) rb->setMass(static_cast<float>(massBoat));
  rul = s.find("player/Rul");
  if (GameObject* r = rul.get()) r->transform().setLocalEulerAngles(Vec3(-90, 0, 0));
  periscope = s.find("player/Periscope");
  pointPeriscope = s.find("player/Periscope/PointPeriscope");
  forceX = forceZ = static_cast<float>(massBoat) / (kfForce * 5);
  // Twice forceDown, but stabSheep multiplies forceDown by 8, so the push down is four times the
  // push up.
  forceUp = static_cast<float>(massBoat) / kForceUpDw;
  forceDown = static_cast<float>(massBoat) / (kForceUpDw * 2);
  // Cleared first, so a boat class with other launchers keeps no reference from an earlier lookup.
  pointTorp1 = nullptr;
  pointTorp2 = nullptr;
  Ref<GameObject>* const collars[] = {&pointDzgav1, &pointDzgav2, &pointDzgav3, &pointDzgav4};
  for (Ref<GameObject>* d : collars) *d = nullptr;
  switch (boatClassParams(Menu::numBoat).launchers) {
    case Launchers::twoTubes:
      pointTorp1 = s.find("player/Torpedo");
      pointTorp2 = s.find("player/Torpedo2");
      break;
    case Launchers::dropCollars:
      // The object names count from 1: collars[0] takes TorpedoDg1. All four are found before the
      // create calls run.
      for (int i = 0; i < 4; ++i) *collars[i] = s.find("player/TorpedoDg" + std::to_string(i + 1));
      create1();
      create2();
      create3();
      create4();
      break;
    case Launchers::oneTube:
      pointTorp1 = s.find("player/Torpedo");
      break;
  }
  gunPoint = s.find("player/playerGun/vilka/stvol/gunPoint");
  fireObject = s.find("player/playerPul/stvol/fireObject");
  stvolPul = s.find("player/playerPul/stvol");
  // The sight and the mashGunBoat object hang under the barrel, so without a barrel both stay
  // null.
  pricel = nullptr;
  mashGunBoat = nullptr;
  soundMash = stvolPul ? stvolPul->get<AudioSource>() : nullptr;
  if (AudioSource* a = soundMash.get()) a->clip = mashSound;
  if (stvolPul) {
    pricel = s.find("player/playerPul/stvol/osnow/pricel");
    mashGunBoat = s.find("player/playerPul/stvol/osnow/MashGunBoat");
    if (GameObject* p = pricel.get()) p->setActive(false);
    if (GameObject* m = mashGunBoat.get()) m->setActive(false);
  }
  // The view cone turns against the periscope's yaw: 30 degrees on the periscope become -30 about
  // z on the widget.
  if (GameObject* o = obzor.get(); o && periscope)
    o->transform().setLocalEulerAngles(Vec3(0, 0, -periscope->transform().localEulerAngles().y));
  sled = s.find("player/Sled");
  prSled = sled ? sled->get<ParticleSystem>() : nullptr;
  premSled = false;
}

}  // namespace ballast
