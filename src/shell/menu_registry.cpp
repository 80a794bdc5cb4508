/*
 * Enters members of Menu in a Registry by name, in three groups: class-wide values, then members
 * that belong to one menu object, then operations. Each entry hands a macro the registry, the
 * class and the bare member name, so a member renamed in Menu has to be renamed here too. The
 * function has no logic besides these entries.
 */
#include "platform/registry_macros.h"
#include "shell/menu.h"

namespace ballast {

// Names are taken letter for letter from Menu, odd spellings such as demageGame, tonnDemage and
// effectKondElecric included; changing one here alone would part the entry from its member.
void Menu::registerIn(Registry& r) {
  BALLAST_STATIC(r, Menu, skillSudak);
  BALLAST_STATIC(r, Menu, skillMinoga);
  BALLAST_STATIC(r, Menu, skillKasatka);
  BALLAST_STATIC(r, Menu, skillKarp);
  BALLAST_STATIC(r, Menu, skillAg);
  BALLAST_STATIC(r, Menu, skillCurent);
  BALLAST_STATIC(r, Menu, numBoat);
  BALLAST_STATIC(r, Menu, appPoint);
  BALLAST_STATIC(r, Menu, weapon1);
  BALLAST_STATIC(r, Menu, weapon2);
  BALLAST_STATIC(r, Menu, weapon3);
  BALLAST_STATIC(r, Menu, weapon4);
  BALLAST_STATIC(r, Menu, weapon5);
  // Language index from 0 to 4: changeLng() sets it and keeps it under the preference "lng", and
  // changeText() leaves the labels alone outside that range.
  BALLAST_STATIC(r, Menu, lng);
  BALLAST_STATIC(r, Menu, port);
  BALLAST_STATIC(r, Menu, blackSeaMap);
  BALLAST_STATIC(r, Menu, effectBoatsman);
  BALLAST_STATIC(r, Menu, effectKondElecric);
  BALLAST_STATIC(r, Menu, effectMinnoMashKond);
  BALLAST_STATIC(r, Menu, effectRulevoiKond);
  BALLAST_STATIC(r, Menu, effectStMashSodergatel);
  BALLAST_STATIC(r, Menu, baseEffect);
  BALLAST_STATIC(r, Menu, tonnAll);
  BALLAST_STATIC(r, Menu, airAll);
  BALLAST_STATIC(r, Menu, warAll);
  BALLAST_STATIC(r, Menu, cargoAll);
  BALLAST_STATIC(r, Menu, lainAll);
  BALLAST_STATIC(r, Menu, tonnDemage);
  BALLAST_STATIC(r, Menu, airDemage);
  BALLAST_STATIC(r, Menu, laiDemage);
  BALLAST_STATIC(r, Menu, suhDemage);
  BALLAST_STATIC(r, Menu, warDemage);
  BALLAST_STATIC(r, Menu, demMash);
  BALLAST_STATIC(r, Menu, demGun37);
  BALLAST_STATIC(r, Menu, demGun47);
  BALLAST_STATIC(r, Menu, demGun57);
  BALLAST_STATIC(r, Menu, demGun75);
  BALLAST_STATIC(r, Menu, demTorp);
  BALLAST_STATIC(r, Menu, demBomb);
  BALLAST_STATIC(r, Menu, portNov);
  BALLAST_STATIC(r, Menu, portSevas);
  BALLAST_STATIC(r, Menu, portOdessa);
  BALLAST_STATIC(r, Menu, portMur);
  BALLAST_STATIC(r, Menu, portVarandey);
  BALLAST_STATIC(r, Menu, portArhan);
  BALLAST_STATIC(r, Menu, novRot);
  BALLAST_STATIC(r, Menu, sevRot);
  BALLAST_STATIC(r, Menu, odsRot);
  BALLAST_STATIC(r, Menu, murRot);
  BALLAST_STATIC(r, Menu, varaRot);
  BALLAST_STATIC(r, Menu, arhRot);
  // The menu screen reads these through get() and skips a null one.
  BALLAST_FIELD(r, Menu, cont);
  BALLAST_FIELD(r, Menu, contTaskButton);
  BALLAST_FIELD(r, Menu, toggleSb);
  BALLAST_FIELD(r, Menu, contText);
  BALLAST_FIELD(r, Menu, contTask);
  BALLAST_FIELD(r, Menu, landText);
  BALLAST_OP(r, Menu, newSet);
  BALLAST_OP(r, Menu, addSaveWeapon);
  BALLAST_OP(r, Menu, addSaveSkill);
  BALLAST_OP(r, Menu, addEffective);
  BALLAST_OP(r, Menu, demageGame);
  BALLAST_OP(r, Menu, addSkill);
  BALLAST_OP(r, Menu, addEffect);
  // Both of these end in setNewTaskLook(), with true and false.
  BALLAST_OP(r, Menu, blueContinue);
  BALLAST_OP(r, Menu, greyContinue);
  BALLAST_OP(r, Menu, changeToggle);
  BALLAST_OP(r, Menu, newGameBut);
  BALLAST_OP(r, Menu, closeNewPanel);
  BALLAST_OP(r, Menu, confirmNewGame);
  BALLAST_OP(r, Menu, continueButton);
  BALLAST_OP(r, Menu, selectSeaBlack);
  BALLAST_OP(r, Menu, selectSeaNord);
  BALLAST_OP(r, Menu, continueTask);
  BALLAST_OP(r, Menu, closeMenu);
  BALLAST_OP(r, Menu, changeLng);
  // Also renews the labels, as it ends by calling changeText().
  BALLAST_OP(r, Menu, changeFon);
  BALLAST_OP(r, Menu, changeText);
  BALLAST_OP(r, Menu, closeGame);
}

}  // namespace ballast
