#pragma once

#include <string>
#include <vector>

namespace ballast {

// One sea's line of assets/terrain/terrain.txt: its heightmap file and how its samples map to heights.
struct TerrainSheet {
  std::string key;   // "black_sea", "barents_sea"
  std::string file;  // heightmap file name, next to terrain.txt
  int cols = 0, rows = 0;
  float cell = 0;             // world units between samples
  float lowest = 0, highest = 0;  // heights of sample values 0 and 65535
  float water = 0;            // sea surface in the terrain's own frame
};

// Reads every sea's line of a terrain.txt; false with a message naming the file when it is missing or a line is malformed.
bool readTerrainCatalog(const std::string& path, std::vector<TerrainSheet>& out, std::string& error);

}  // namespace ballast
