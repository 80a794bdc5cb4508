#include "boat/button_manager.h"

namespace ballast {

// Views, guns, torpedoes, damage and the log build on these; until they land the calls change nothing.
void ButtonManager::periscopeButton() {}
void ButtonManager::sledWiew() {}
void ButtonManager::pulemet() {}
void ButtonManager::firePeregrev() {}
void ButtonManager::explosiveShell() {}
void ButtonManager::create1() {}
void ButtonManager::create2() {}
void ButtonManager::create3() {}
void ButtonManager::create4() {}
void ButtonManager::fireDzg_1() {}
void ButtonManager::fireDzg_2() {}
void ButtonManager::fireDzg_3() {}
void ButtonManager::fireDzg_4() {}
void ButtonManager::returnGreen() {}
void ButtonManager::startPosDg() {}
void ButtonManager::viewAlive() {}
void ButtonManager::cleanerText() {}
void ButtonManager::noTonnag() {}
void ButtonManager::eventAdd() {}
void ButtonManager::aroundButton() {}
void ButtonManager::buttonDestroy() {}

}  // namespace ballast
