#include "boat/button_manager.h"

#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/ui/widgets.h"

namespace ballast {

// Torpedoes, damage and the log build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(ButtonManager,
                           create1, create2, create3, create4, fireDzg_1, fireDzg_2, fireDzg_3, fireDzg_4, returnGreen,
                           startPosDg, cleanerText, noTonnag, eventAdd, buttonDestroy)

void ButtonManager::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_DAMAGE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_VIEW_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_TORPEDO_PANEL_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_GUN_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              move, turnBoat, stabSheep, getPlayer, slow, half, full, halfAstern, fullAstern,
                              stopMove, dragSpeed, OnButtonMove, OffButtonMove, onLive, offImage, onImage,
                              offButtonMap, moveTank, returnAngle, roundPoint, outRound, zeroPoint, setAngleMap,
                              setAngleMapOffice, setAngleMapTactic, setPointCom, showTextScreen, OffTextScreen, mel,
                              akomZero, sizeHealt, viewAlive, aliveDeath);
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              aroundButton, rubkaWiew, buttonBinOn, periscopeButton, periscopeRot, buttonKratPress,
                              buttonBinGunPress, raySheep, sledWiew);
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              parentGun, mashGunButton, offButtonGun, explosiveShell, piercingShell, BUttonFireGun,
                              onPulemet, offPulemet, pulemet, firePeregrev);
  BALLAST_REGISTER_PENDING(r, ButtonManager);
}

}  // namespace ballast
