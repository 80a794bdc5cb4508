#include "app/script_runner.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_interpreter.h"
#include "app/command_words.h"
#include "app/game_session.h"

namespace ballast {

namespace {
// Exit code when the game cannot start at all, as for a program that cannot run as asked.
constexpr int kCannotStart = 2;

struct Tally {
  int passed = 0;
  int failed = 0;
  int errors = 0;
};

void report(const CommandResult& r, size_t lineNo, std::string_view line, bool isExpect, Tally& t, std::ostream& out) {
  switch (r.status) {
    case CommandResult::Status::ok:
      if (isExpect) {
        ++t.passed;
        out << "ok\n";
      } else if (!r.output.empty()) {
        out << r.output << '\n';
      }
      break;
    case CommandResult::Status::failed:
      ++t.failed;
      out << "FAIL line " << lineNo << ": " << commandText(line) << " (actual: " << r.output << ")\n";
      break;
    case CommandResult::Status::error:
      ++t.errors;
      out << "ERROR line " << lineNo << ": " << r.output << '\n';
      break;
  }
}
}  // namespace

int runScript(std::istream& script, GameSession& session, std::ostream& out) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(std::move(line));

  CommandInterpreter interpreter(session);
  Tally tally;
  size_t i = 0;
  auto execute = [&](const std::string& line) {
    const CommandResult r = interpreter.execute(line);
    report(r, i + 1, line, CommandInterpreter::isExpectation(line), tally, out);
    // a player run's clicks follow the lines as they are reported
    out.flush();
  };
  // The top lines prepare the saved game and the seed before the program starts.
  for (; i < lines.size() && CommandInterpreter::preparesStart(lines[i]); ++i) execute(lines[i]);
  if (std::string error; !session.start(error)) {
    out << "ERROR: the game cannot start: " << error << '\n';
    return kCannotStart;
  }
  for (; i < lines.size() && !session.closed(); ++i) execute(lines[i]);

  out << tally.passed << " passed, " << tally.failed << " failed\n";
  return tally.failed == 0 && tally.errors == 0 ? 0 : 1;
}

}  // namespace ballast
