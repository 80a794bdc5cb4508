#include "shell/menu.h"

namespace ballast {

// The menu screen's panels build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(Menu,
                           newGameBut, closeNewPanel, confirmNewGame, continueButton, selectSeaBlack, selectSeaNord,
                           continueTask, closeMenu, changeLng, changeFon, closeGame)

void Menu::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Menu, MENU_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, Menu,
                              newSet, addSaveWeapon, addSaveSkill, addEffective, demageGame, addSkill, addEffect,
                              blueContinue, greyContinue, changeToggle, changeText);
  BALLAST_REGISTER_PENDING(r, Menu);
}

}  // namespace ballast
