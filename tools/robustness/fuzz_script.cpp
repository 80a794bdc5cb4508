// Fuzz target: the scenario runner's words and commands, each input a script played against the real
// game headless, on a store in memory. Building the scene is slow (seconds under the fuzzer's
// instrumentation), so inputs share one for a while before it is built afresh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_interpreter.h"
#include "app/command_words.h"
#include "app/game_session.h"
#include "platform/field_text.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace ballast;

// Play one input may ask for, game seconds: the fuzzer hunts faults in the words, not in an hour at sea.
constexpr float kPlayPerInput = 1;
// Coarse frames, so the play above costs few of them.
constexpr float kFrameStep = 1.0f / 20;
// Inputs played on one scene before it is built afresh.
constexpr int kInputsPerScene = 1000;

struct Game {
  HeadlessBackend backend{kFrameStep};
  GameSession session{backend, options()};
  Game() {
    std::string error;
    session.start(error);
  }
  static SessionOptions options() {
    SessionOptions o;
    o.storePath = ":memory:";
    return o;
  }
};

// What a line costs to play, in game seconds: a run its seconds; a restart more than any input may
// spend, as building the scene takes seconds under the fuzzer's instrumentation (the target restarts itself).
float cost(std::string_view line) {
  std::vector<std::string_view> words;
  std::string error;
  if (!splitWords(line, words, error) || words.empty()) return 0;
  if (words[0] == "restart") return kPlayPerInput * 2;
  if (words[0] != "run" || words.size() < 2) return 0;
  return parseFloat(words[1]).value_or(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  static int inputs = 0;
  std::string error;
  if (++inputs % kInputsPerScene == 0 || game.session.closed()) game.session.restart(error);
  CommandInterpreter commands(game.session);
  std::string_view script(reinterpret_cast<const char*>(data), size);
  float played = 0;
  while (!script.empty() && !game.session.closed()) {
    const size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    const float seconds = cost(line);
    if (played + seconds > kPlayPerInput) continue;
    played += seconds;
    commands.execute(line);
  }
  return 0;
}
