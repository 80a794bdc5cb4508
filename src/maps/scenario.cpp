#include "maps/scenario.h"

#include "platform/registry.h"

namespace ballast {

bool Scenario::statTask;
int Scenario::numFin, Scenario::numMaxFin;
Vec3 Scenario::pointTask;

// The task reset comes with the tasks.
void Scenario::resetTask() {}

void Scenario::registerIn(Registry& r) {
  r.addStatic("Scenario", "statTask", &Scenario::statTask);
  r.addStatic("Scenario", "numFin", &Scenario::numFin);
  r.addStatic("Scenario", "numMaxFin", &Scenario::numMaxFin);
  r.addStatic("Scenario", "pointTask", &Scenario::pointTask);
  r.addOperation("Scenario", "resetTask", &Scenario::resetTask);
}

}  // namespace ballast
