/*
 * Runs text commands against a game session, one line at a time. execute splits the line, finds
 * the command's row in a table, checks the argument count and whether the game has started, and
 * calls the row's handler with the remaining words. Handlers rely on those checks and index their
 * arguments directly. Each answers with a CommandResult that carries either output or the reason
 * for a failure. preparesStart and isExpectation classify a line without running it.
 */
#include "app/command_interpreter.h"

#include <charconv>
#include <limits>

#include "app/command_words.h"
#include "app/game_session.h"
#include "app/program_options.h"
#include "app/script_names.h"
#include "app/script_value.h"
#include "platform/backend.h"
#include "platform/field_text.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

// One row of the command table. The argument text serves both the usage error and the help, and
// the two counts exclude the command word itself.
struct CommandInterpreter::Command {
  std::string_view name;
  std::string_view arguments;
  size_t minArgs;
  size_t maxArgs;
  bool needsScene;
  CommandResult (CommandInterpreter::*run)(Args);
};

const std::vector<CommandInterpreter::Command>& CommandInterpreter::commands() {
  using C = CommandInterpreter;
  // The counts must cover every form in the argument text and guarantee each index a handler uses
  // unchecked. For wait, three words are required, a tolerance adds one and "max SECONDS" two,
  // which makes six. Commands marked false can run before the game has started.
  static const std::vector<Command> table{
      {"seed", "N", 1, 1, false, &C::seed},
      {"store", "KEY VALUE", 2, 2, false, &C::store},
      {"active", "PATH true|false", 2, 2, true, &C::active},
      {"restart", "", 0, 0, true, &C::restart},
      {"call", "Class.operation", 1, 1, true, &C::call},
      {"set", "Class.field VALUE", 2, 2, true, &C::set},
      {"get", "Class.field", 1, 1, true, &C::get},
      {"run", "SECONDS", 1, 1, true, &C::run},
      {"tap", "PATH", 1, 1, true, &C::tap},
      {"press", "PATH", 1, 1, true, &C::press},
      {"release", "PATH", 1, 1, true, &C::release},
      {"drag", "PATH DX DY", 3, 3, true, &C::drag},
      {"touch", "X Y", 2, 2, true, &C::touch},
      {"contact", "PATH TAG [NAME]", 2, 3, true, &C::contact},
      {"key", "NAME", 1, 1, true, &C::key},
      {"pref", "KEY", 1, 1, false, &C::pref},
      {"spawn", "TEMPLATE X Y Z YAW [NAME]", 5, 6, true, &C::spawn},
      {"expect", "Class.field OP VALUE [TOL] | pref KEY OP VALUE | pref KEY exists|missing | exists PATH | "
                 "missing PATH | count TAG OP N | message \"TEXT\"",
       2, 4, true, &C::expect},
      {"wait", "Class.field OP VALUE [TOL] [max SECONDS]", 3, 6, true, &C::wait},
      {"screenshot", "FILE.png", 1, 1, true, &C::screenshot},
      {"help", "", 0, 0, false, &C::help},
  };
  return table;
}

CommandInterpreter::CommandInterpreter(GameSession& session) : session_(session) {}

CommandInterpreter::~CommandInterpreter() = default;

CommandResult CommandInterpreter::execute(std::string_view line) {
  std::vector<std::string_view> words;
  std::string reason;
  if (!splitWords(line, words, reason)) return CommandResult::error(reason);
  // A line without words succeeds and does nothing, so blank lines in a script are harmless.
  if (words.empty()) return CommandResult::ok();
  for (const Command& c : commands()) {
    if (c.name != words[0]) continue;
    const size_t n = words.size() - 1;
    // "spawn boat 1 2 3" has four arguments where at least five are needed, so it gets the usage
    // text. This comes before the check for a started game, so a malformed line is reported as
    // such in either state.
    if (n < c.minArgs || n > c.maxArgs)
      return CommandResult::error("usage: " + std::string(c.name) + " " + std::string(c.arguments));
    if (c.needsScene && !session_.started()) return CommandResult::error("the game has not started");
    // Drops the command word, so a[0] in a handler is the first argument.
    return (this->*c.run)(Args(words).subspan(1));
  }
  return CommandResult::error("unknown command \"" + std::string(words[0]) + "\" (help lists them)");
}

namespace {
// The command word of a line, empty for blank lines, comments and lines that do not split.
std::string_view commandWord(std::string_view line) {
  std::vector<std::string_view> words;
  std::string ignored;
  // A line that cannot be split gives "?", which matches no command. It thus differs from a blank
  // line, and preparesStart does not accept it.
  if (!splitWords(line, words, ignored)) return "?";
  return words.empty() ? std::string_view() : words[0];
}
}  // namespace

// Blank lines count as preparation too, so they do not end a leading block of seed and store
// lines.
bool CommandInterpreter::preparesStart(std::string_view line) {
  const std::string_view w = commandWord(line);
  return w.empty() || w == "seed" || w == "store";
}

bool CommandInterpreter::isExpectation(std::string_view line) {
  const std::string_view w = commandWord(line);
  return w == "expect" || w == "wait";
}

// Puts one command on each line, with no newline at the end and no trailing space after a command
// without arguments.
std::string CommandInterpreter::usage() {
  std::string out;
  for (const Command& c : commands()) {
    if (!out.empty()) out += '\n';
    out += std::string(c.name) + (c.arguments.empty() ? "" : " ") + std::string(c.arguments);
  }
  return out;
}

CommandResult CommandInterpreter::help(Args) { return CommandResult::ok(usage()); }

namespace {
// A key of the store, written bare or in quotes.
std::string keyOf(std::string_view word) {
  // parseQuoted yields nothing for a bare word, which is then taken as it stands.
  auto quoted = parseQuoted(word);
  return quoted ? *quoted : std::string(word);
}

// Accepts exactly these two words; an empty result means neither, which is distinct from false.
std::optional<bool> parseFlag(std::string_view w) {
  if (w == "true" || w == "false") return w == "true";
  return std::nullopt;
}
}  // namespace

CommandResult CommandInterpreter::seed(Args a) {
  uint64_t n = 0;
  const auto res = std::from_chars(a[0].data(), a[0].data() + a[0].size(), n);
  // Both tests are needed: the error code catches a minus sign, text without digits and overflow,
  // while the end pointer catches leftovers, as in "12x", where parsing stops at the x.
  if (res.ec != std::errc() || res.ptr != a[0].data() + a[0].size())
    return CommandResult::error("a seed is a whole number of 0 or more, not " + std::string(a[0]));
  session_.setSeed(n);
  return CommandResult::ok();
}

// The form of the value decides the stored type: a number not written as an integer is kept as a
// float, an integer as an int and quoted text as a string. Anything else falls through to the
// error at the end.
CommandResult CommandInterpreter::store(Args a) {
  const std::string key = keyOf(a[0]);
  const std::optional<ScriptValue> v = parseValue(a[1]);
  PrefStore& prefs = session_.store();
  if (const auto* n = v ? std::get_if<Number>(&*v) : nullptr) {
    if (n->width != Number::Width::integer) {
      prefs.setFloat(key, static_cast<float>(n->value));
      return CommandResult::ok();
    }
    // Checked before the cast, so 3000000000, too large for a 32-bit int, ends in the error below
    // and the store stays unchanged.
    if (n->value >= std::numeric_limits<int>::min() && n->value <= std::numeric_limits<int>::max()) {
      prefs.setInt(key, static_cast<int>(n->value));
      return CommandResult::ok();
    }
  } else if (const auto* s = v ? std::get_if<std::string>(&*v) : nullptr) {
    prefs.setString(key, *s);
    return CommandResult::ok();
  }
  return CommandResult::error("the store keeps integers, floats and \"strings\", not " + std::string(a[1]));
}

CommandResult CommandInterpreter::active(Args a) {
  // The flag is parsed before the object is looked up, so a wrong word is reported first and
  // changes nothing.
  const std::optional<bool> on = parseFlag(a[1]);
  if (!on) return CommandResult::error("active takes true or false, not " + std::string(a[1]));
  std::string error;
  GameObject* o = resolveObject(session_.scene(), a[0], error);
  if (!o) return CommandResult::error(error);
  o->setActive(*on);
  return CommandResult::ok();
}

CommandResult CommandInterpreter::restart(Args) {
  std::string error;
  if (!session_.restart(error)) return CommandResult::error("the game cannot start: " + error);
  return CommandResult::ok();
}

CommandResult CommandInterpreter::call(Args a) {
  MemberName n;
  std::string error;
  if (!parseMemberName(a[0], n, error)) return CommandResult::error(error);
  // The operation is looked up before the component, so a misspelt name is reported as unknown
  // whether or not the scene has the object. An axis suffix is refused because it has a meaning
  // only for fields.
  const Operation* op = Registry::instance().operation(n.cls, n.member);
  if (!op || !n.axis.empty()) return CommandResult::error("unknown operation " + std::string(a[0]));
  Component* c = resolveComponent(session_.scene(), n, error);
  if (!c) return CommandResult::error(error);
  (*op)(*c);
  // The operation has already run here; a pending one still counts as a success, with a note in
  // the output.
  if (Registry::instance().isPending(n.cls, n.member)) return CommandResult::ok("pending: " + std::string(a[0]));
  return CommandResult::ok();
}

CommandResult CommandInterpreter::set(Args a) {
  std::string error;
  std::optional<Slot> slot = resolveSlot(session_.scene(), a[0], error);
  if (!slot) return CommandResult::error(error);
  // A slot without a writer, such as Rigidbody.speed, can only be read. This test must precede the
  // call below, which would otherwise invoke an empty writer.
  if (!slot->write) return CommandResult::error(std::string(a[0]) + " is read-only");
  // The slot parses the text itself and returns false when it does not fit, and its takes text
  // then tells the user what would.
  if (!slot->write(a[1]))
    return CommandResult::error(std::string(a[0]) + " takes " + std::string(slot->takes) + ", not " + std::string(a[1]));
  return CommandResult::ok();
}

CommandResult CommandInterpreter::get(Args a) {
  std::string error;
  std::optional<Slot> slot = resolveSlot(session_.scene(), a[0], error);
  if (!slot) return CommandResult::error(error);
  return CommandResult::ok(std::string(a[0]) + " = " + formatValue(slot->read()));
}

CommandResult CommandInterpreter::run(Args a) {
  const std::optional<float> seconds = parseFloat(a[0]);
  // The bounds are checked before any frame runs, so a refused value does not advance the game.
  // Zero is allowed.
  if (!seconds || *seconds < 0 || *seconds > kLongestRun)
    return CommandResult::error("run takes seconds from 0 to " + formatFloat(kLongestRun) + ", not " + std::string(a[0]));
  if (!session_.run(*seconds)) return CommandResult::error("the game was closed");
  return CommandResult::ok();
}

// Advances the game by one frame of the backend's own length and passes on the session's result.
bool CommandInterpreter::oneFrame() { return session_.frame(session_.backend().frameTime()); }

CommandResult CommandInterpreter::pref(Args a) {
  const std::string key = keyOf(a[0]);
  const PrefStore& prefs = session_.store();
  const std::string type = prefs.typeOf(key);
  // An absent key is an answer and not a failure, so a script can ask for it without an error.
  if (type.empty()) return CommandResult::ok(key + " missing");
  std::string value;
  // The getter has to match the stored type. Strings are quoted in the output, which keeps the
  // text "5" apart from the integer 5.
  if (type == "int") value = std::to_string(prefs.getInt(key));
  else if (type == "float") value = formatFloat(prefs.getFloat(key));
  else value = quote(prefs.getString(key));
  return CommandResult::ok(key + " = " + value);
}

CommandResult CommandInterpreter::spawn(Args a) {
  Scene& scene = session_.scene();
  const GameObject* tpl = scene.findTemplate(a[0]);
  if (!tpl) return CommandResult::error("no template named " + std::string(a[0]));
  float v[4];
  std::string_view bad;
  // Takes the four words after the template name, X Y Z YAW, and bad receives the one that is not
  // a number. Nothing has been created yet, so a bad number leaves no copy behind.
  if (!readNumbers(a.subspan(1, 4), v, bad))
    return CommandResult::error("spawn takes a position and a yaw, not " + std::string(bad));
  GameObject& copy = scene.instantiate(*tpl, Vec3(v[0], v[1], v[2]), quatFromEuler(Vec3(0, v[3], 0)));
  // a copy may be named as the game would name it (a charge by its set height)
  if (a.size() > 5) copy.setName(std::string(a[5]));
  return CommandResult::ok();
}

CommandResult CommandInterpreter::screenshot(Args a) {
  std::string error;
  // The file name goes to the backend as written, and any failure comes back with the backend's
  // own reason.
  if (!session_.backend().screenshot(session_.scene(), std::string(a[0]), error)) return CommandResult::error(error);
  return CommandResult::ok();
}

}  // namespace ballast
