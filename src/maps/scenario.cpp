#include "maps/scenario.h"

namespace ballast {

// The tasks build on this; until they land the call changes nothing.
BALLAST_PENDING_OPERATIONS(Scenario,
                           resetTask)

void Scenario::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Scenario, SCENARIO_FIELDS);
  BALLAST_REGISTER_PENDING(r, Scenario);
}

}  // namespace ballast
