/*
 * Keeps the career's shared state in step with the preference store. The small tables pair each
 * saved key with a pointer to its shared field, so loading, the new-game reset and the awards walk
 * the same lists. At scene start the presence of the "lng" key decides between loading the stored
 * career and writing a new one. The awards change a field first and then store it.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "boat/button_manager.h"
#include "maps/map.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

namespace {

// New-game weapon codes of the five boat classes.
constexpr std::array<const char*, 5> kNewWeapons = {"1110", "1100", "1100", "1100", "1200"};
// Efficiency of every crew post in a new career, percent.
constexpr float kNewEffect = 40;

// One saved key per career field of the same kind.
template <class T>
struct Saved {
  const char* key;
  T* field;
};

// The order is that of the boat classes: newSet gives entry i the code kNewWeapons[i], so both
// lists must keep the same length and order.
std::array<Saved<std::string>, 5> weaponKeys() {
  return {{{"weapon1S", &Menu::weapon1},
           {"weapon2S", &Menu::weapon2},
           {"weapon3S", &Menu::weapon3},
           {"weapon4S", &Menu::weapon4},
           {"weapon5S", &Menu::weapon5}}};
}

// Ordered by boat class, because addSkill picks entry numBoat - 1: class 3 takes index 2,
// skillKasatka.
std::array<Saved<int>, 5> skillKeys() {
  return {{{"skillSudakS", &Menu::skillSudak},
           {"skillMinogaS", &Menu::skillMinoga},
           {"skillKasatkaS", &Menu::skillKasatka},
           {"skillKarpS", &Menu::skillKarp},
           {"skillAgS", &Menu::skillAg}}};
}

// Keys of the five crew efficiencies, in the order boatswain, electrician, mine-machine, helmsman, engineer.
std::array<Saved<float>, 5> effectKeys() {
  return {{{"effectBoatsmanS", &Menu::effectBoatsman},
           {"effectKondElecricS", &Menu::effectKondElecric},
           {"effectMinnoMashKondS", &Menu::effectMinnoMashKond},
           {"effectRulevoiKondS", &Menu::effectRulevoiKond},
           {"effectStMashSodergatelS", &Menu::effectStMashSodergatel}}};
}

// A stored value the career cannot use is replaced, with one line saying so.
int repaired(const char* key, int stored, int replacement) {
  // Only the returned value changes; the store keeps the bad one, so the line appears again at
  // each load until the key is written anew.
  std::fprintf(stderr, "career: stored %s %d cannot be used; %d instead\n", key, stored, replacement);
  return replacement;
}

// Only these running totals are stored. The tonnDemage group has no keys here and goes back to
// zero on load and on reset.
std::array<Saved<int>, 5> tallyKeys() {
  return {{{"tonnAllS", &Menu::tonnAll},
           {"airAllS", &Menu::airAll},
           {"warAllS", &Menu::warAll},
           {"cargoAllS", &Menu::cargoAll},
           {"lainAllS", &Menu::lainAll}}};
}
}  // namespace

void Menu::setPortsAndDamage() {
  portNov = Vec3(-71723, 0, -40740);
  portSevas = Vec3(-42250, 0, -40150);
  portOdessa = Vec3(-23872.6f, 0, -58410.2f);
  portMur = Vec3(-53122, 0, -22683);
  portVarandey = Vec3(-77293, 0, -23650);
  portArhan = Vec3(-59899, 0, -9386);
  novRot = 185;
  sevRot = 275;
  odsRot = 95;
  murRot = 20;
  varaRot = 10;
  arhRot = 270;
  demMash = 13;
  demGun37 = 35;
  demGun47 = 57;
  demGun57 = 77;
  demGun75 = 95;
  demTorp = 5900;
  demBomb = 350;
}

void Menu::start() {
  PrefStore& prefs = scene().prefs();
  hideOverlays();
  // A new career is kept whole or not at all: a kill halfway must not leave a career without its crew.
  const PrefStore::Batch batch(prefs);
  setPortsAndDamage();
  // Checked apart from "lng", so that a stored career lacking this key has a code before
  // addSaveWeapon reads it. In a new career newSet then replaces "1100" with "1200".
  if (!prefs.hasKey("weapon5S")) {
    weapon5 = "1100";
    prefs.setString("weapon5S", weapon5);
  }
  if (prefs.hasKey("lng")) {
    loadCareer(prefs);
  } else {
    if (GameObject* c = contTaskButton.get()) c->setActive(false);
    lng = 0;
    // newSet does not write this key, so it is stored here; without it the next start would take
    // the career for a new one and reset it.
    prefs.setInt("lng", 0);
    greyContinue();
    if (GameObject* t = toggleSb.get())
      if (auto* tg = t->get<Toggle>()) tg->isOn = false;
    newSet();
  }
  showMenuScreen();
}

void Menu::loadCareer(PrefStore& prefs) {
  // A missing key and a stored 0 both mean there is no task to resume; newSet and continueButton
  // write that 0.
  const bool taskToContinue = prefs.hasKey("BoatTask") && prefs.getInt("BoatTask") != 0;
  if (GameObject* c = contTaskButton.get()) c->setActive(taskToContinue);
  if (taskToContinue) {
    Map* map = controller<Map>(scene());
    // Only 1 selects the Black Sea; any other value selects the other terrain. Without a task the
    // sea is left as it is.
    if (prefs.getInt("numSea") == 1) {
      if (map) map->terrainBlack();
      blackSeaMap = true;
    } else {
      if (map) map->terrainBar();
      blackSeaMap = false;
    }
  }
  blueContinue();
  lng = prefs.getInt("lng");
  if (lng < 0 || lng > 4) lng = repaired("lng", lng, 0);
  addSaveWeapon();
  addSaveSkill();
  addEffective();
  demageGame();
  numBoat = prefs.getInt("numBoatS");
  appPoint = prefs.getInt("appPointS");
  ButtonManager::curDate = prefs.getInt("Date");
  if (ButtonManager::curDate == 0) {
    ButtonManager::curDate = 1;
    prefs.setInt("Date", 1);
  }
  // The class may not exceed appPoint: a stored class 4 with appPoint 2 loads as 2, and appPoint 0
  // gives class 1. The range check has to come after this, since a negative appPoint would pass
  // through here into numBoat.
  if (appPoint < numBoat) numBoat = appPoint == 0 ? 1 : appPoint;
  // A class outside the five (a lost key, a damaged store) would never get a boat; the nearest one sails.
  const int classes = static_cast<int>(kNewWeapons.size());
  if (numBoat < 1 || numBoat > classes) {
    // The clamp takes 0 to 1 and 9 to 5, which keeps numBoat - 1 a valid index into the class
    // tables.
    const int sailed = std::clamp(numBoat, 1, classes);
    // a career that has no class yet sails the first one without a word
    if (prefs.hasKey("numBoatS"))
      std::fprintf(stderr, "Saved boat class %d is not one of 1 to %d; class %d sails.\n", numBoat, classes, sailed);
    numBoat = sailed;
  }
  const bool right = prefs.getInt("flag") != 0;
  if (GameObject* t = toggleSb.get())
    if (auto* tg = t->get<Toggle>()) tg->isOn = right;
  scene().screen().orientation = right ? 1 : 0;
  tonnDemage = airDemage = laiDemage = suhDemage = warDemage = 0;
}

// Sets each career value in memory and in the store together, so play can go on without a reload.
// The language and the orientation flag are left alone.
void Menu::newSet() {
  PrefStore& prefs = scene().prefs();
  auto weapons = weaponKeys();
  for (size_t i = 0; i < weapons.size(); ++i) {
    *weapons[i].field = kNewWeapons[i];
    prefs.setString(weapons[i].key, *weapons[i].field);
  }
  for (auto& s : skillKeys()) *s.field = 0;
  prefs.setInt("BoatTask", 0);
  for (auto& s : skillKeys()) prefs.setInt(s.key, *s.field);
  for (auto& e : effectKeys()) {
    *e.field = kNewEffect;
    prefs.setFloat(e.key, *e.field);
  }
  numBoat = 1;
  prefs.setInt("numBoatS", numBoat);
  for (auto& t : tallyKeys()) {
    *t.field = 0;
    prefs.setInt(t.key, 0);
  }
  tonnDemage = airDemage = laiDemage = suhDemage = warDemage = 0;
  prefs.setInt("Date", 1);
  ButtonManager::curDate = 1;
  // With class 1 and appPoint 0, the next load takes the appPoint == 0 branch and stays at class
  // 1.
  appPoint = 0;
  prefs.setInt("appPointS", 0);
  // The port is not stored here; startSea sets it again once a sea is chosen.
  port = 1;
}

void Menu::addSaveWeapon() {
  for (auto& w : weaponKeys()) *w.field = scene().prefs().getString(w.key);
}

void Menu::addSaveSkill() {
  for (auto& s : skillKeys()) *s.field = scene().prefs().getInt(s.key);
}

void Menu::addEffective() {
  for (auto& e : effectKeys()) *e.field = scene().prefs().getFloat(e.key);
}

void Menu::demageGame() {
  for (auto& t : tallyKeys()) {
    *t.field = scene().prefs().getInt(t.key);
    if (*t.field < 0) *t.field = repaired(t.key, *t.field, 0);
  }
}

void Menu::addSkill() {
  auto skills = skillKeys();
  // A class outside the table earns nothing, as the index below would otherwise leave the array.
  // skillCurent is not cleared here, so a second call adds it again.
  if (numBoat < 1 || numBoat > static_cast<int>(skills.size())) return;
  Saved<int>& s = skills[static_cast<size_t>(numBoat - 1)];
  *s.field += skillCurent;
  scene().prefs().setInt(s.key, *s.field);
}

void Menu::addEffect() {
  // Efficiency after a change: never 0 or below (then 5), never above 100.
  constexpr float kFloor = 5, kCeiling = 100;
  for (auto& e : effectKeys()) {
    // Each post draws its own spread, so the five change by different amounts: a baseEffect of 10
    // adds between 5 and 15.
    const float spread = scene().random().range(-baseEffect / 2, baseEffect / 2);
    float v = *e.field + baseEffect + spread;
    // Only a result at or below 0 is lifted: -2 becomes 5, while 3 stays 3.
    if (v <= 0) v = kFloor;
    if (v > kCeiling) v = kCeiling;
    *e.field = v;
  }
  for (auto& e : effectKeys()) scene().prefs().setFloat(e.key, *e.field);
}

}  // namespace ballast
