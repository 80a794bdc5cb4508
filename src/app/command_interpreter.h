#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world_math.h"

namespace ballast {

class GameSession;

// What one command did, and the text to show for it.
struct CommandResult {
  enum class Status { ok, failed, error };
  // ok; failed: an expectation did not hold; error: the command could not be understood or carried out.
  Status status = Status::ok;
  // Printed values (get, pref, help), the actual value of a failed expectation, or an error's reason.
  std::string output;

  // A command that did what it was asked, with what it prints.
  static CommandResult ok(std::string output = {}) { return {Status::ok, std::move(output)}; }
  // An expectation that did not hold, with the actual value.
  static CommandResult fail(std::string actual) { return {Status::failed, std::move(actual)}; }
  // A command that could not be understood or carried out, with the reason.
  static CommandResult error(std::string reason) { return {Status::error, std::move(reason)}; }
};

// Carries out scenario and console commands (seed, store, set, run, tap, expect, ...) against a session.
class CommandInterpreter {
 public:
  // Works on the session's store at once and on its scene once it has started.
  explicit CommandInterpreter(GameSession& session);
  ~CommandInterpreter();
  CommandInterpreter(const CommandInterpreter&) = delete;
  CommandInterpreter& operator=(const CommandInterpreter&) = delete;

  // Executes one line; blank lines and comments do nothing.
  CommandResult execute(std::string_view line);
  // Whether a line only prepares the program's start (seed, store) or is blank or a comment: scripts run those first.
  static bool preparesStart(std::string_view line);
  // Whether a line is an expectation, which scripts count as passed or failed.
  static bool isExpectation(std::string_view line);
  // One line per command with its arguments, for the console's help.
  static std::string usage();

  // The words after the command word.
  using Args = std::span<const std::string_view>;

 private:
  CommandResult seed(Args a);
  CommandResult store(Args a);
  CommandResult active(Args a);
  CommandResult restart(Args a);
  CommandResult call(Args a);
  CommandResult set(Args a);
  CommandResult get(Args a);
  CommandResult run(Args a);
  CommandResult tap(Args a);
  CommandResult press(Args a);
  CommandResult release(Args a);
  CommandResult drag(Args a);
  CommandResult touch(Args a);
  CommandResult contact(Args a);
  CommandResult pref(Args a);
  CommandResult spawn(Args a);
  CommandResult key(Args a);
  CommandResult screenshot(Args a);
  CommandResult help(Args a);
  // expect and its forms (expect_commands.cpp).
  CommandResult expect(Args a);
  CommandResult expectField(Args a);
  CommandResult expectPref(Args a);
  CommandResult expectPresence(Args a, bool wanted);
  CommandResult expectCount(Args a);
  CommandResult expectMessage(Args a);
  // Plays frames until a field's condition holds, failing with the last value after its longest wait.
  CommandResult wait(Args a);

  // The centre of the shown widget at PATH in screen pixels; false with the reason when there is none.
  bool widgetCentre(std::string_view path, Vec2& screen, std::string& error);
  // The pointer goes down and/or up at the centre of the widget at PATH.
  CommandResult pointerOnWidget(std::string_view path, bool down, bool up);
  // One frame at the backend's frame time; false once the player closed the game.
  bool oneFrame();

  struct Command;
  static const std::vector<Command>& commands();

  GameSession& session_;
};

}  // namespace ballast
