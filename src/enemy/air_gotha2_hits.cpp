#include <algorithm>

#include "boat/button_manager.h"
#include "enemy/air_gotha2.h"
#include "game/controllers.h"
#include "platform/particle_system.h"
#include "platform/prefs_store.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Message codes of ButtonManager.textAir: the first hit, below half strength, shot down, every numMash-th hit.
constexpr int kFirstHit = 1, kHalfGone = 2, kShotDown = 3, kHitAgain = 4;
// A shot-down aircraft drops its nose to a pitch drawn from this range, degrees.
constexpr int kDiveMin = -20, kDiveMax = -6;
// Skill points for an aircraft shot down.
constexpr int kSkillMin = 50, kSkillMax = 99;
// Below this strength the aircraft may give up turning at the boat.
constexpr float kGiveUp = 50;
// Damage smoke: the most particles, fewer by this many for each point of strength left.
constexpr float kSmokeFull = 500, kSmokePerHealth = 2;
// Striking a ship or the boat: the wreck's drag, and its engine pushing on five times as hard.
constexpr float kStruckDrag = 10, kStruckThrust = 5;
// Explosions on an "Enemy" ship and on land live this long; the land crash destroys the aircraft this late.
constexpr float kShipBlastLife = 6, kLandBlastLife = 10, kLandDelay = 0.2f;
}  // namespace

void airGotha2::message(int code) {
  ButtonManager::textAir = code;
  if (ButtonManager* helm = controller<ButtonManager>(scene())) helm->demageAir();
}

void airGotha2::crashEffect(float lifetime, float destroyDelay) {
  if (GameObject* blast = vzryv.get()) {
    GameObject& b = scene().instantiate(*blast, transform().position(), Quat(1, 0, 0, 0));
    scene().destroy(b, lifetime);
  }
  scene().destroy(gameObject(), destroyDelay);
}

void airGotha2::shotDown() {
  message(kShotDown);
  RandomSource& rnd = scene().random();
  targetAngleX = static_cast<float>(rnd.range(kDiveMin, kDiveMax + 1));
  Menu::airDemage += 1;
  Menu::airAll += 1;
  scene().prefs().setInt("airAllS", Menu::airAll);
  gameObject().setTag("Finish");
  Menu::skillCurent = rnd.range(kSkillMin, kSkillMax + 1);
  if (Menu* menu = controller<Menu>(scene())) menu->addSkill();
}

void airGotha2::onContact(const ContactInfo& c) {
  if (!c.enter) return;
  if (c.otherTag == "Enemy") {
    crashEffect(kShipBlastLife, 0);
  } else if (c.otherTag == "Terrain") {
    crashEffect(kLandBlastLife, kLandDelay);
  } else if (c.otherTag == "mashBul") {
    const float d = Menu::demMash;
    health -= d + scene().random().range(-d / 3, d / 3);
    if (++numMashCur >= numMash) {
      numMashCur = 0;
      message(kHitAgain);
    }
    if (!textOne) {
      message(kFirstHit);
      textOne = true;
    }
    if (!textHalf && health < healthHalf) {
      message(kHalfGone);
      textHalf = true;
    }
    if (health <= 0 && !demageAirPl) shotDown();
  }
  if (!premSheep && (c.otherTag == "Player" || c.otherTag == "Enemy")) {
    if (Rigidbody* b = body.get()) {
      b->setUseGravity(true);
      b->setDrag(kStruckDrag);
    }
    if (GameObject* v = vint.get()) v->setActive(false);
    demageAirPl = true;
    forceMotorCurrent *= kStruckThrust;
    premSheep = true;
  }
  if (health <= 0 && !demageAirPl) {
    targetAngle = 0;
    demageAirPl = true;
    forceRotateCurent = 0;
  }
  if (health < kGiveUp) ignor = permIgnor;
  if (ParticleSystem* p = smoke.get()) p->maxParticles = std::max(0, static_cast<int>(kSmokeFull - kSmokePerHealth * health));
}

}  // namespace ballast
