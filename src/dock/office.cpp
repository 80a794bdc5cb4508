/*
 * Registers the dock component's fields and operations with the Registry, so that both can be
 * reached by name.
 */
#include "dock/office.h"

#include "platform/audio_source.h"

namespace ballast {

void Office::registerIn(Registry& r) {
  // The five lists are the ones the class passes to BALLAST_DECLARE_FIELDS, so a field added to a
  // list is declared and registered together. A new list needs a line in both places.
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_DOCK_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_ROSTER_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_GUN_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_CREW_FIELDS);
  // Operations have no shared list: a new public method must be added here by hand, spelled
  // exactly as declared, deliteGun included. The private helpers stay out.
  BALLAST_REGISTER_OPERATIONS(r, Office,
                              createSub, changeWeather, onButOffice, offButOffice, buttonOffice, onOffice, onDock,
                              createDock, nameDock, closeOffice, exitOffice, saveGame, searchOther, soundDock,
                              offPanelOfice, blackImageOn, clickSound, picButton, buttonSudak, buttonMinoga,
                              buttonKasatka, buttonKaras, buttonAg, setRamka, buttonLeft, buttonRight, upButton,
                              setScroll, question, closeDescription, pulButton, Hotchkiss37, Hotchkiss47,
                              Hotchkiss57, cane75, closeGunSelect, pressGunButton, buttonCloseInstall, buttonSetGun,
                              setRamkaGun, decriptWeapon, textDownGun, check_37, check_47, check_57, check_75,
                              textOzap, confGun, addSkill, setNameBoat, skillCur, deliteGun, butBoats,
                              butKondElecric, butMinMashKond, butRulevoiKond, butStMashSodergatel, sizeEffection,
                              closeWindTeam);
}

}  // namespace ballast
