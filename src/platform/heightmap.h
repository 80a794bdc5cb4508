#pragma once

#include <string>

#include "platform/colliders.h"

namespace ballast {

// Loads a 16-bit greyscale PNG into a height grid: a sample v becomes lowest + v/65535 * (highest - lowest),
// and the picture's bottom row becomes grid row 0 (the top row is the north edge, the largest z).
// False with a message naming the file when it is missing or unreadable.
bool loadHeightGrid(const std::string& path, float lowest, float highest, float cellSize, HeightGrid& out,
                    std::string& error);

}  // namespace ballast
