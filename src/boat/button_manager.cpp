#include "boat/button_manager.h"

#include "platform/rigidbody.h"

namespace ballast {

// Views, guns, torpedoes, damage and the log build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(ButtonManager,
                           periscopeButton, sledWiew, pulemet, firePeregrev, explosiveShell, create1, create2,
                           create3, create4, fireDzg_1, fireDzg_2, fireDzg_3, fireDzg_4, returnGreen, startPosDg,
                           viewAlive, cleanerText, noTonnag, eventAdd, aroundButton, buttonDestroy,
                           deptUp, offButtonGun)

void ButtonManager::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              move, turnBoat, stabSheep, getPlayer, slow, half, full, halfAstern, fullAstern,
                              stopMove, dragSpeed, OnButtonMove, OffButtonMove, onLive, offImage, onImage,
                              offButtonMap, moveTank, returnAngle, roundPoint, outRound, zeroPoint, setAngleMap,
                              setAngleMapOffice, setAngleMapTactic, setPointCom, showTextScreen, OffTextScreen, mel,
                              akomZero, sizeHealt, aliveDeath);
  BALLAST_REGISTER_PENDING(r, ButtonManager);
}

}  // namespace ballast
