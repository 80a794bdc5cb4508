#pragma once

#include "platform/component.h"
#include "platform/fields.h"

namespace ballast {

class Registry;

// The task's fields.
#define SCENARIO_FIELDS(X)                   \
  /* A task is in progress. */               \
  X(shared, bool, statTask)                  \
  /* Task steps counted and needed. */       \
  X(shared, int, numFin)                     \
  X(shared, int, numMaxFin)                  \
  /* Centre of the task area, map units. */  \
  X(shared, Vec3, pointTask)

// Patrol tasks and the creation of encounters.
class Scenario : public ComponentOf<Scenario> {
 public:
  std::string_view className() const override { return "Scenario"; }
  BALLAST_DECLARE_FIELDS(SCENARIO_FIELDS)

  // Task reset when the boat leaves port, completed with the tasks.
  void resetTask();
  // Issues a task and types its letter, completed with the tasks.
  void startTask();
  // Announces an assignment to a boat class and stores it, completed with the tasks.
  void appBoatText();
  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
