#include "boat/button_manager.h"

#include "platform/rigidbody.h"
#include "platform/ui/widgets.h"

namespace ballast {

// Views, guns, the log and the announcements build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(ButtonManager,
                           periscopeButton, sledWiew, pulemet, firePeregrev, explosiveShell, cleanerText, noTonnag,
                           eventAdd, aroundButton, buttonDestroy, rubkaWiew, mashGunButton, parentGun, demageAir,
                           torpedaMove, torpedaHit, torpedaZero)

void ButtonManager::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_DAMAGE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_TORPEDO_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              move, turnBoat, stabSheep, getPlayer, slow, half, full, halfAstern, fullAstern,
                              stopMove, dragSpeed, OnButtonMove, OffButtonMove, onLive, offImage, onImage,
                              offButtonMap, moveTank, returnAngle, roundPoint, outRound, zeroPoint, setAngleMap,
                              setAngleMapOffice, setAngleMapTactic, setPointCom, showTextScreen, OffTextScreen, mel,
                              akomZero, sizeHealt, viewAlive, aliveDeath);
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              fireTorpeda1, fireTorpeda2, dzgevetsky_1, dzgevetsky_2, dzgevetsky_3, dzgevetsky_4,
                              create1, create2, create3, create4, fireDzg_1, fireDzg_2, fireDzg_3, fireDzg_4,
                              startTimer, returnGreen, startPosDg, checkDept, torpedoPanel);
  BALLAST_REGISTER_PENDING(r, ButtonManager);
}

}  // namespace ballast
