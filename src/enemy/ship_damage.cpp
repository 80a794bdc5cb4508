#include <optional>

#include "boat/button_manager.h"
#include "enemy/ship_hull.h"
#include "game/controllers.h"
#include "platform/audio_source.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The damage base of an own shell by the calibre it is named after; none for any other name.
std::optional<float> shellBase(std::string_view name) {
  if (name == "37") return Menu::demGun37;
  if (name == "47") return Menu::demGun47;
  if (name == "57") return Menu::demGun57;
  if (name == "75") return Menu::demGun75;
  return std::nullopt;
}
// The first fire burns below this part of the hit points, the third below kThirdFire.
constexpr float kFirstFire = 1.5f, kThirdFire = 3;
}  // namespace

void ShipHull::onContact(const ContactInfo& c) {
  if (!c.enter) return;
  if (c.otherTag == "Terrain") {
    // aground: stopped for good, with no credit
    demTerrain = true;
    alive = false;
    return;
  }
  if (!alive) return;
  RandomSource& rnd = scene().random();
  auto strike = [&](float k, float base) { curHealt -= k * base + rnd.range(-base / 2, base / 2); };
  if (c.otherTag == "shellE") {
    if (auto b = shellBase(c.otherName)) strike(kind_.kShellE, *b);
  } else if (c.otherTag == "shellB") {
    if (auto b = shellBase(c.otherName)) strike(kind_.kShellB, *b);
  } else if (c.otherTag == "Torpeda") {
    strike(kind_.kTorpeda, Menu::demTorp);
  }
  lightFires();
  if (curHealt < 0) sink();
}

void ShipHull::lightFires() {
  if (curHealt < healt / kFirstFire)
    if (GameObject* f = fire1.get()) f->setActive(true);
  if (curHealt < healt / kind_.fire2Below)
    if (GameObject* f = fire2.get()) f->setActive(true);
  if (kind_.thirdFire && curHealt < healt / kThirdFire)
    if (GameObject* f = fire3.get()) f->setActive(true);
}

void ShipHull::sink() {
  if (AudioSource* s = aus.get()) s->loop = false;
  alive = false;
  PrefStore& prefs = scene().prefs();
  ++*kind_.patrolCount;
  ++*kind_.careerCount;
  prefs.setInt(kind_.careerKey, *kind_.careerCount);
  Menu::tonnAll += kind_.tonnage;
  Menu::tonnDemage += kind_.tonnage;
  prefs.setInt("tonnAllS", Menu::tonnAll);
  if (ButtonManager* bm = controller<ButtonManager>(scene())) (bm->*kind_.announce)();
  gameObject().setTag("Finish");
  Menu::skillCurent = scene().random().range(kind_.skillMin, kind_.skillMax + 1);
  if (Menu* menu = controller<Menu>(scene())) menu->addSkill();
  onSunk();
}

}  // namespace ballast
