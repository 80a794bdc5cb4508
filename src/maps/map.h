#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

// The global map's fields.
#define MAP_FIELDS(X)                     \
  /* The global map is open. */           \
  X(shared, bool, mapMode)                \
  /* Distance of a new convoy from the boat, map units, and its bearing, radians. */ \
  X(shared, float, rConvoi, 30)           \
  X(shared, float, angleConvoi)           \
  /* The 3D terrains of the two seas. */  \
  X(own, Ref<GameObject>, terBlack)       \
  X(own, Ref<GameObject>, terBar)

// The global map: chart, route travel, calendar and encounter timing.
class Map : public ComponentOf<Map> {
 public:
  std::string_view className() const override { return "Map"; }
  BALLAST_DECLARE_FIELDS(MAP_FIELDS)

  // Switches the terrain (and, with the map screen, the chart) to one sea.
  void terrainBlack();
  void terrainBar();
  // Route and map screen operations, completed with the global map.
  void onMap();
  void offMap();
  void resetButton();
  void longTask();
  void searchTerrain();
  void loadSaveGame();
  void buttonMap();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
