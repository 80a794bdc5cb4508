#pragma once

#include <iosfwd>

namespace ballast {

class GameSession;

// Runs a scenario script on a session that has not started yet: the seed and store lines at its top
// run first, then the game starts and the rest runs line by line. Each expect prints ok or
// "FAIL line N: ...", each command that cannot be carried out "ERROR line N: ...", and the last line
// is "N passed, N failed". Returns the exit code: 0 when every expectation held and no line erred, 1 when
// not, 2 when the game cannot start.
int runScript(std::istream& script, GameSession& session, std::ostream& out);

}  // namespace ballast
