/*
 * Handles the choice and fitting of a boat's guns. Each class keeps a short digit code, copied
 * into nm, from which decriptWeapon takes numGun (deck gun) and numPul (machine gun). Opening a
 * weapon stores selectGun and lets textDownGun choose between the install button and a message.
 * Pressing install rewrites and saves the code, then buttonSetGun reloads nm, puts the models on
 * the hull and recolours the frames. Until that reload, nm still holds the previous fitting, and
 * several steps depend on this.
 */
#include <array>
#include <string>

#include "boat/button_manager.h"
#include "dock/armament_texts.h"
#include "dock/dock_texts.h"
#include "dock/office.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "platform/audio_source.h"
#include "platform/colliders.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Frames of fitted weapons stand out from the others.
constexpr Color32 kFrameFitted{16, 203, 255, 130};
constexpr Color32 kFrameFree{255, 255, 255, 130};

// The deck guns a class can carry: 37, 47, 57, 75 mm.
constexpr std::array<std::array<bool, 4>, 5> kCarries{{{true, false, false, false},
                                                      {true, true, false, false},
                                                      {true, true, true, false},
                                                      {true, true, true, true},
                                                      {true, true, true, true}}};
// The fitted guns stand on the casing: the deck gun this share of the hull's length ahead of amidships, the
// machine gun this share abaft, both this far above the hull's top.
constexpr float kGunAhead = 0.22f, kMashAbaft = 0.18f, kOnCasing = 0.03f;

// The weapon code of the class in use, or null for a class outside 1..5.
std::string* weaponCode() {
  // The pointers are to the live Menu strings, so pressGunButton changes the class's code by
  // writing through the result.
  std::string* codes[] = {&Menu::weapon1, &Menu::weapon2, &Menu::weapon3, &Menu::weapon4, &Menu::weapon5};
  return Menu::numBoat >= 1 && Menu::numBoat <= 5 ? codes[Menu::numBoat - 1] : nullptr;
}

// A code's digit at a place, 0 when the code is too short or the place holds no digit.
int digitAt(const std::string& code, size_t i) {
  return i < code.size() && code[i] >= '0' && code[i] <= '9' ? code[i] - '0' : 0;
}

void tint(const Ref<GameObject>& o, Color32 c) {
  if (GameObject* g = o.get())
    if (auto* img = g->get<Image>()) img->color = Color::from32(c);
}

// Machine gun (selection 1) is not a deck gun; selections 2..5 are the guns 1..4.
constexpr int kMachineGun = 1;
}  // namespace

// Works from nm, not from the Menu code, so nm must be loaded first by setRamkaGun or
// buttonSetGun. With nm "1210", numGun becomes 2 and numPul 1; an empty nm gives 0 for both.
void Office::decriptWeapon() {
  numGun = digitAt(nm, 1);
  numPul = digitAt(nm, 2);
}

// A class number outside 1..5 leaves currentSkill at its previous value.
void Office::skillCur() {
  const int* skills[] = {&Menu::skillSudak, &Menu::skillMinoga, &Menu::skillKasatka, &Menu::skillKarp, &Menu::skillAg};
  if (Menu::numBoat >= 1 && Menu::numBoat <= 5) currentSkill = *skills[Menu::numBoat - 1];
}

void Office::setRamkaGun() {
  if (const std::string* code = weaponCode()) nm = *code;
  decriptWeapon();
  const Ref<GameObject>* gunFrames[] = {&ramka37, &ramka47, &ramka57, &ramka75};
  // All five frames go back to the free colour first, so the frame of a gun that has just been
  // replaced does not stay lit.
  tint(ramkaPul, kFrameFree);
  for (const Ref<GameObject>* f : gunFrames) tint(*f, kFrameFree);
  if (numPul == 1) tint(ramkaPul, kFrameFitted);
  if (numGun >= 1 && numGun <= 4) tint(*gunFrames[numGun - 1], kFrameFitted);
}

// Only adds models and removes none: pressGunButton clears the old ones with deliteGun beforehand,
// and createSub calls this for a boat it has just built. Without a boat or its BoxCollider no gun
// is placed, but the frames are still updated.
void Office::buttonSetGun() {
  Scene& s = scene();
  if (const std::string* code = weaponCode()) nm = *code;
  decriptWeapon();
  GameObject* boat = submarine.get();
  const BoxCollider* hull = boat ? boat->get<BoxCollider>() : nullptr;
  if (hull && Menu::numBoat >= 1 && Menu::numBoat <= 5) {
    const std::array<bool, 4>& carries = kCarries[static_cast<size_t>(Menu::numBoat - 1)];
    // Top of the hull in the boat's local space, plus the casing gap. A centre at 0.1 and a height
    // of 0.4 give 0.1 + 0.2 + 0.03 = 0.33. With a hull 10 long, the deck gun then stands at z 2.2
    // and the machine gun at z -1.8.
    const float deck = hull->center.y + hull->size.y * 0.5f + kOnCasing;
    const Ref<GameObject>* templates[] = {&hoch_37, &hoch_47, &hoch_57, &cane_75};
    // A gun the class cannot carry is not fitted (a code edited outside the game).
    if (numGun >= 1 && numGun <= 4 && carries[static_cast<size_t>(numGun - 1)])
      if (GameObject* t = templates[numGun - 1]->get())
        gunObj = &fitWeapon(*t, *boat, Vec3(0, deck, hull->size.z * kGunAhead), "playerGun");
    if (numPul == 1)
      if (GameObject* t = maxim.get()) fitWeapon(*t, *boat, Vec3(0, deck, -hull->size.z * kMashAbaft), "playerPul");
  }
  setRamkaGun();
  if (ButtonManager* bm = controller<ButtonManager>(s)) bm->offButtonGun();
}

// Position and rotation are set after parenting because they are local to the boat. The "Gun" tag
// is what deliteGun searches for, so a model without it would survive the next change of weapon.
GameObject& Office::fitWeapon(const GameObject& templ, GameObject& boat, Vec3 at, const char* name) {
  GameObject& gun = scene().instantiate(templ, boat.transform().position(), Quat(1, 0, 0, 0));
  gun.setParent(&boat, true);
  gun.transform().setLocalPosition(at);
  gun.transform().setLocalRotation(Quat(1, 0, 0, 0));
  gun.setTag("Gun");
  gun.setName(name);
  return gun;
}

// The selection must be 1..5, since it indexes the tables here unchecked. The panel, picture and
// install state are handled before the language test, so they are right even when no text can be
// shown.
void Office::openGun(int selection) {
  clickSound();
  setShown(panelGuns, true);
  const std::string* pictures[] = {&imPul, &im37, &im47, &im57, &can75};
  if (GameObject* p = picGun.get())
    if (auto* img = p->get<Image>()) img->sprite = *pictures[selection - 1];
  // Must be set before textDownGun, which reads it to decide what to offer.
  selectGun = selection;
  textDownGun();
  const int l = Menu::lng;
  if (l < 0 || l > 4) return;
  const size_t i = static_cast<size_t>(selection - 1);
  setWidgetText(nameGun, kWeaponNames[i].in(l));
  setWidgetText(descrGun, kWeaponDescriptions[i].in(l));
  // The leading 0 stands for the machine gun, keeping this array in step with the names and
  // descriptions; its skill line is blanked below.
  const int required[] = {0, skill_37, skill_47, skill_57, skill_75};
  setWidgetText(textGunSkill, selection == kMachineGun ? std::string()
                                                       : std::to_string(required[i]) + kSkillWord.in(l));
}

void Office::pulButton() { openGun(1); }
void Office::Hotchkiss37() { openGun(2); }
void Office::Hotchkiss47() { openGun(3); }
void Office::Hotchkiss57() { openGun(4); }
void Office::cane75() { openGun(5); }

void Office::closeGunSelect() { setShown(panelGuns, false); }

void Office::textDownGun() {
  // Both the fitted digits and the skill are refreshed here, because checkGun compares against
  // them.
  decriptWeapon();
  skillCur();
  if (Menu::numBoat >= 1 && Menu::numBoat <= 5) {
    const std::array<bool, 4>& carries = kCarries[static_cast<size_t>(Menu::numBoat - 1)];
    void (Office::*checks[])() = {&Office::check_37, &Office::check_47, &Office::check_57, &Office::check_75};
    if (selectGun >= 2 && selectGun <= 5) {
      // Selections 2..5 become columns 0..3 of the carrying table. For class 2, selection 4 gives
      // column 2, which is false, so textOzap reports the gun as unsuitable and no skill check is
      // made.
      const size_t g = static_cast<size_t>(selectGun - 2);
      carries[g] ? (this->*checks[g])() : textOzap();
    } else if (selectGun == kMachineGun && Menu::numBoat <= 2) {
      textOzap();
    }
  }
  if (selectGun == kMachineGun) {
    if (numPul != 0) {
      confGun();
    } else {
      setShown(butSet, true);
      setWidgetText(textDown, "");
    }
  }
}

// The fitted gun is recognised before skill is looked at, so it is reported as installed whatever
// the crew's skill. Skill equal to the requirement is enough; with 40 required and 25 present,
// deficitSkill is 15 and the button is hidden.
void Office::checkGun(int gunDigit, int required) {
  if (numGun == gunDigit) {
    confGun();
  } else if (currentSkill < required) {
    deficitSkill = required - currentSkill;
    addSkill();
  } else {
    setShown(butSet, true);
    setWidgetText(textDown, "");
  }
}

void Office::check_37() { checkGun(1, skill_37); }
void Office::check_47() { checkGun(2, skill_47); }
void Office::check_57() { checkGun(3, skill_57); }
void Office::check_75() { checkGun(4, skill_75); }

// Language 1 takes the name from column 1 and every other language from column 0.
void Office::setNameBoat() {
  if (Menu::numBoat >= 1 && Menu::numBoat <= 5)
    nameGameBoat = kBoatNames[static_cast<size_t>(Menu::numBoat - 1)].in(Menu::lng == 1 ? 1 : 0);
}

void Office::textOzap() {
  setShown(butSet, false);
  setNameBoat();
  if (const char* p = kGunNotSuitable.in(Menu::lng)) setWidgetText(textDown, std::string(p) + nameGameBoat);
}

void Office::confGun() {
  setShown(butSet, false);
  setNameBoat();
  if (const char* p = kAlreadyInstalled.in(Menu::lng)) setWidgetText(textDown, std::string(p) + nameGameBoat);
}

void Office::addSkill() {
  setShown(butSet, false);
  if (const char* p = kSkillMissing.in(Menu::lng)) setWidgetText(textDown, std::string(p) + std::to_string(deficitSkill));
}

void Office::pressGunButton() {
  Scene& s = scene();
  if (canvaseSource_) canvaseSource_->playOneShot(setGun);
  if (const char* t = kInstalled.in(Menu::lng)) {
    setShown(panelConfGun, true);
    setWidgetText(confGunText, t);
  }
  // Old models go before buttonSetGun adds new ones; run afterwards, the search by tag would take
  // the new ones as well.
  deliteGun();
  // Reloads both digits from nm so that the weapon not being changed keeps its digit. With "1210"
  // fitted, selection 4 sets numGun to 3 and the new code is "1310".
  decriptWeapon();
  if (selectGun == kMachineGun) numPul = 1;
  if (selectGun >= 2 && selectGun <= 5) numGun = selectGun - 1;
  const std::string code = "1" + std::to_string(numGun) + std::to_string(numPul) + "0";
  const char* keys[] = {"weapon1S", "weapon2S", "weapon3S", "weapon4S", "weapon5S"};
  if (std::string* w = weaponCode()) {
    *w = code;
    // A non-null weaponCode means numBoat is 1..5, which keeps this index in range.
    s.prefs().setString(keys[Menu::numBoat - 1], code);
  }
  buttonSetGun();
}

void Office::buttonCloseInstall() {
  // By now buttonSetGun has reloaded nm, so the gun panel behind the confirmation changes to the
  // already installed message.
  textDownGun();
  setShown(panelConfGun, false);
}

void Office::deliteGun() {
  std::vector<GameObject*> guns;
  scene().findAllWithTag("Gun", guns);
  for (GameObject* g : guns) scene().destroy(*g);
}

}  // namespace ballast
