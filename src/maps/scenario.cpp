#include "maps/scenario.h"

namespace ballast {

// The tasks build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(Scenario,
                           resetTask, startTask, appBoatText)

void Scenario::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Scenario, SCENARIO_FIELDS);
  BALLAST_REGISTER_PENDING(r, Scenario);
}

}  // namespace ballast
