#pragma once

#include <string>
#include <string_view>

#include "app/command_interpreter.h"

namespace ballast {

class GameSession;

// What a page hosting the game asks it between frames: console lines, and where a widget is on the page.
class PageHook {
 public:
  // Works on the session's store at once and on its scene once it has started.
  explicit PageHook(GameSession& session);

  // Runs one console line and returns what the console would show for it ("ok" when nothing);
  // "where PATH" answers with the shown widget's centre and size as fractions of the page, y down.
  std::string run(std::string_view line);

 private:
  std::string where(std::string_view path);

  GameSession& session_;
  CommandInterpreter interpreter_;
};

}  // namespace ballast
