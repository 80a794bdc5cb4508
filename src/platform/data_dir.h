#pragma once

#include <string>

namespace ballast {

// The game's folder in the user's data directory ($XDG_DATA_HOME/ballast, else
// ~/.local/share/ballast), created when missing; empty when no home folder is known.
std::string gameDataDir();

}  // namespace ballast
