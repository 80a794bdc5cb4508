#pragma once

#include <string>
#include <vector>

#include "maps/scenario.h"
#include "platform/scene.h"

namespace ballast::testing {

// A scene with the mission controller on "scrObj" and bare encounter templates under their game names:
// empty ships, and a formation whose markers Sheep1..Sheep6 stand at known places off the water.
class EncounterScene {
 public:
  EncounterScene();
  // Runs frames for this many game seconds.
  void run(float seconds);
  // The names of the live top-level copies, in creation order.
  std::vector<std::string> copies();
  // Destroys every live copy, so the next encounter is seen alone.
  void clearCopies();

  Scene scene;
  Scenario& scenario;
  // Marker n's place in the formation, n from 1 to 6.
  static Vec3 markerAt(int n);
};

}  // namespace ballast::testing
