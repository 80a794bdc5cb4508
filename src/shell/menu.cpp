/*
 * Connects the Menu class to the registry: three field lists and the operations under their own
 * names.
 */
#include "shell/menu.h"

namespace ballast {

void Menu::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Menu, MENU_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Menu, MENU_SCREEN_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Menu, MENU_TUTORIAL_FIELDS);
  // closeMenu, closeGameBut and close are also handed to the scheduler as strings, so renaming one
  // means changing both places.
  BALLAST_REGISTER_OPERATIONS(r, Menu,
                              newSet, addSaveWeapon, addSaveSkill, addEffective, demageGame, addSkill, addEffect,
                              blueContinue, greyContinue, changeToggle, changeText, newGameBut, closeNewPanel,
                              confirmNewGame, continueButton, selectSeaBlack, selectSeaNord, continueTask, closeMenu,
                              changeLng, changeFon, closeGame, closePanMenu, premExit, closeGameBut, exitBut, close,
                              tutButton, buttonRight, buttonLeft, tutButtonClose);
}

}  // namespace ballast
