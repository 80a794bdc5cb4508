#pragma once

#include "platform/component.h"

namespace ballast {

class Registry;

// Patrol tasks and the creation of encounters.
class Scenario : public ComponentOf<Scenario> {
 public:
  std::string_view className() const override { return "Scenario"; }
  // A task is in progress.
  static bool statTask;
  // Task steps counted and needed.
  static int numFin, numMaxFin;
  // Centre of the task area, map units.
  static Vec3 pointTask;

  // Task reset when the boat leaves port, completed with the tasks.
  void resetTask();
  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
