#include "maps/map.h"

namespace ballast {

void Map::terrainBlack() {
  if (GameObject* t = terBar.get()) t->setActive(false);
  if (GameObject* t = terBlack.get()) t->setActive(true);
}

void Map::terrainBar() {
  if (GameObject* t = terBlack.get()) t->setActive(false);
  if (GameObject* t = terBar.get()) t->setActive(true);
}

// The map screen and route travel build on these; until they land the calls change nothing.
BALLAST_PENDING_OPERATIONS(Map,
                           onMap, offMap, resetButton, longTask, searchTerrain, loadSaveGame, buttonMap)

void Map::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Map, MAP_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, Map,
                              terrainBlack, terrainBar);
  BALLAST_REGISTER_PENDING(r, Map);
}

}  // namespace ballast
