/*
 * Enters a selection of Office's members into the given Registry, with one macro for static data,
 * one for instance fields and one for operations that take no arguments. Each entry uses the
 * member's own identifier, so renaming a member in the class means changing its line here.
 */
#include "dock/office.h"
#include "platform/registry_macros.h"

namespace ballast {

void Office::registerIn(Registry& r) {
  BALLAST_STATIC(r, Office, dockMode);
  BALLAST_STATIC(r, Office, premSnow);
  BALLAST_STATIC(r, Office, numGun);
  BALLAST_STATIC(r, Office, numPul);
  BALLAST_FIELD(r, Office, sudakPref);
  BALLAST_FIELD(r, Office, minogaPref);
  BALLAST_FIELD(r, Office, kasatkaPref);
  BALLAST_FIELD(r, Office, karasPref);
  BALLAST_FIELD(r, Office, agPref);
  BALLAST_FIELD(r, Office, submarine);
  BALLAST_FIELD(r, Office, highBoat);
  BALLAST_FIELD(r, Office, xPosPort);
  BALLAST_FIELD(r, Office, zPosPort);
  BALLAST_FIELD(r, Office, yRot);
  BALLAST_FIELD(r, Office, sp);
  BALLAST_FIELD(r, Office, trp);
  BALLAST_FIELD(r, Office, yearBoat);
  BALLAST_FIELD(r, Office, ramkaCur);
  BALLAST_FIELD(r, Office, sun);
  BALLAST_FIELD(r, Office, buttonPort);
  // selectBoat also schedules this method by its name in a string, which the compiler cannot check
  // against a rename.
  BALLAST_OP(r, Office, createSub);
  BALLAST_OP(r, Office, changeWeather);
  BALLAST_OP(r, Office, onButOffice);
  BALLAST_OP(r, Office, offButOffice);
  BALLAST_OP(r, Office, buttonOffice);
  BALLAST_OP(r, Office, searchOther);
  BALLAST_OP(r, Office, setRamka);
  BALLAST_OP(r, Office, setRamkaGun);
  BALLAST_OP(r, Office, buttonSetGun);
  BALLAST_OP(r, Office, skillCur);
  BALLAST_OP(r, Office, setScroll);
}

}  // namespace ballast
