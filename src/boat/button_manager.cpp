/*
 * Enters ButtonManager's fields and operations in the registry under their names. The fields come
 * from the same macro lists that declare the members in the header, so a field added to a list is
 * declared and registered together. Operations have no such list: a new one has to be added to a
 * call here by hand, or it stays an ordinary member function.
 */
#include "boat/button_manager.h"

#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/ui/widgets.h"

namespace ballast {

void ButtonManager::registerIn(Registry& r) {
  // The one list here with shared entries, which are class-wide state; the six after it hold
  // per-component fields.
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_DAMAGE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_TORPEDO_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_DEPTH_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_LOG_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_VIEW_FIELDS);
  BALLAST_REGISTER_FIELDS(r, ButtonManager, BUTTON_MANAGER_GUN_FIELDS);
  // The names listed are member functions without parameters or result. placePeriscopeMark is not
  // among them; BoatClass::start calls it directly.
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              move, turnBoat, stabSheep, getPlayer, slow, half, full, halfAstern, fullAstern,
                              stopMove, dragSpeed, OnButtonMove, OffButtonMove, onLive, offImage, onImage,
                              offButtonMap, moveTank, returnAngle, roundPoint, outRound, zeroPoint, setAngleMap,
                              setAngleMapOffice, setAngleMapTactic, setPointCom, sizeHealt, viewAlive, aliveDeath);
  // The four drop collars are told apart by the operation's name, since none of these takes an
  // argument.
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              fireTorpeda1, fireTorpeda2, dzgevetsky_1, dzgevetsky_2, dzgevetsky_3, dzgevetsky_4,
                              create1, create2, create3, create4, fireDzg_1, fireDzg_2, fireDzg_3, fireDzg_4,
                              startTimer, returnGreen, startPosDg, torpedoPanel);
  // Depth orders and the battery.
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              deptUp, deptPeriscope, dept15, dept20, dept25, dept30, dept35, dept40, akomZero,
                              checkDept);
  // Message line, event log, calendar, tally panel and the announcements.
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              showTextScreen, OffTextScreen, eventAdd, calcDate, buttonDestroy, buttonCloseDestroy,
                              cleanerText, demHospital, demSuh, demWar, demEsm, demTral, demageAir, mel, torpedaMove,
                              torpedaHit, torpedaZero, airDetect, convoiDetect, finishTask, noTonnag);
  // Views and target identification.
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              aroundButton, rubkaWiew, buttonBinOn, periscopeButton, periscopeRot, buttonKratPress,
                              buttonBinGunPress, raySheep, sledWiew);
  // Deck gun and machine gun.
  BALLAST_REGISTER_OPERATIONS(r, ButtonManager,
                              parentGun, mashGunButton, offButtonGun, explosiveShell, piercingShell, BUttonFireGun,
                              onPulemet, offPulemet, pulemet, firePeregrev);
}

}  // namespace ballast
