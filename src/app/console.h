#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/command_interpreter.h"
#include "platform/object_ref.h"

namespace ballast {

class GameSession;
class Scene;

// The in-game console (key `): runs the scenario commands against the running game.
class Console {
 public:
  // Hooks itself into the session's input and runs finished lines between frames.
  explicit Console(GameSession& session);
  // Whether the console is open.
  bool isOpen() const { return open_; }

 private:
  void takeInput(Scene& scene);
  void runPending();
  void show(Scene& scene);
  void print(const std::string& text);
  void scroll(int lines);

  GameSession& session_;
  CommandInterpreter interpreter_;
  bool open_ = false;
  std::string line_;
  std::vector<std::string> pending_;
  std::deque<std::string> output_;
  int scrolled_ = 0;  // lines the view is moved up from the newest
  Ref<GameObject> panel_;
  Ref<GameObject> outputText_;
  Ref<GameObject> inputText_;
};

}  // namespace ballast
