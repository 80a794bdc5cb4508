/*
 * Parses a whitespace-separated text list into terrain sheets, one per line, stopping at the first
 * malformed one.
 */
#include "scene/terrain_catalog.h"

#include <fstream>
#include <sstream>

namespace ballast {

bool readTerrainCatalog(const std::string& path, std::vector<TerrainSheet>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read terrain list " + path;
    return false;
  }
  // An unopened file leaves the caller's list untouched; a malformed line leaves the sheets read
  // before it.
  out.clear();
  std::string line;
  // Skipped lines count too, so the reported number matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    TerrainSheet s;
    // Text after the eighth field is ignored.
    if (!(fields >> s.key >> s.file >> s.cols >> s.rows >> s.cell >> s.lowest >> s.highest >> s.water) ||
        s.cols < 2 || s.rows < 2 || s.cell <= 0 || s.highest <= s.lowest) {
      error = path + ":" + std::to_string(number) + ": malformed terrain line";
      return false;
    }
    out.push_back(std::move(s));
  }
  return true;
}

}  // namespace ballast
