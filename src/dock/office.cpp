#include "dock/office.h"

namespace ballast {

// The dock screens build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(Office,
                           buttonOffice, setRamka, setRamkaGun, skillCur, setScroll, picButton,
                           clickSound)

void Office::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Office, OFFICE_GUN_TEMPLATE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, Office,
                              createSub, changeWeather, onButOffice, offButOffice, searchOther, buttonSetGun);
  BALLAST_REGISTER_PENDING(r, Office);
}

}  // namespace ballast
