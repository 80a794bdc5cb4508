#include "maps/map.h"

#include "platform/registry.h"

namespace ballast {

bool Map::mapMode;

void Map::terrainBlack() {
  if (GameObject* t = terBar.get()) t->setActive(false);
  if (GameObject* t = terBlack.get()) t->setActive(true);
}

void Map::terrainBar() {
  if (GameObject* t = terBlack.get()) t->setActive(false);
  if (GameObject* t = terBar.get()) t->setActive(true);
}

// The map screen and route travel come with the global map.
void Map::onMap() {}
void Map::offMap() {}
void Map::resetButton() {}
void Map::longTask() {}
void Map::searchTerrain() {}
void Map::loadSaveGame() {}
void Map::buttonMap() {}

void Map::registerIn(Registry& r) {
  r.addStatic("Map", "mapMode", &Map::mapMode);
  r.addField("Map", "terBlack", &Map::terBlack);
  r.addField("Map", "terBar", &Map::terBar);
  for (auto [name, op] : {std::pair{"terrainBlack", &Map::terrainBlack}, std::pair{"terrainBar", &Map::terrainBar},
                          std::pair{"onMap", &Map::onMap}, std::pair{"offMap", &Map::offMap},
                          std::pair{"resetButton", &Map::resetButton}, std::pair{"longTask", &Map::longTask},
                          std::pair{"searchTerrain", &Map::searchTerrain},
                          std::pair{"loadSaveGame", &Map::loadSaveGame}, std::pair{"buttonMap", &Map::buttonMap}})
    r.addOperation("Map", name, op);
}

}  // namespace ballast
