#include "app/command_interpreter.h"
#include "app/game_session.h"
#include "app/program_options.h"
#include "app/script_names.h"
#include "app/script_value.h"
#include "platform/field_text.h"
#include "platform/scene.h"

namespace ballast {

namespace {
CommandResult judged(bool held, std::string actual) {
  return held ? CommandResult::ok() : CommandResult::fail(std::move(actual));
}

std::optional<CompareOp> opOf(std::string_view word, std::string& error) {
  std::optional<CompareOp> op = parseCompareOp(word);
  if (!op) error = "unknown comparison " + std::string(word) + " (use == != < <= > >=)";
  return op;
}

std::optional<ScriptValue> valueOf(std::string_view word, std::string& error) {
  std::optional<ScriptValue> v = parseValue(word);
  if (!v) error = "not a value: " + std::string(word) + " (42, 4.5, true, \"text\", (x,y,z), (r,g,b,a), null)";
  return v;
}

// The stored value of a key as its own type, or nothing when the key is missing.
std::optional<ScriptValue> storedValue(const PrefStore& prefs, const std::string& key) {
  const std::string type = prefs.typeOf(key);
  if (type == "int") return ScriptValue{Number{double(prefs.getInt(key)), Number::Width::integer}};
  if (type == "float") return ScriptValue{Number{prefs.getFloat(key), Number::Width::single}};
  if (type == "string") return ScriptValue{prefs.getString(key)};
  return std::nullopt;
}
}  // namespace

CommandResult CommandInterpreter::expect(Args a) {
  const std::string_view form = a[0];
  if (form == "pref") return expectPref(a.subspan(1));
  if (form == "exists" || form == "missing") {
    if (a.size() != 2) return CommandResult::error("usage: expect " + std::string(form) + " PATH");
    return expectPresence(a.subspan(1), form == "exists");
  }
  if (form == "count") return expectCount(a.subspan(1));
  if (form == "message") return expectMessage(a.subspan(1));
  return expectField(a);
}

namespace {
// A field's condition as a script writes it: Class.field OP VALUE [TOL].
struct Condition {
  std::string_view field;
  CompareOp op;
  ScriptValue expected;
  double tolerance = -1;
};

std::optional<Condition> conditionOf(CommandInterpreter::Args a, std::string& error) {
  const std::optional<CompareOp> op = opOf(a[1], error);
  if (!op) return std::nullopt;
  std::optional<ScriptValue> expected = valueOf(a[2], error);
  if (!expected) return std::nullopt;
  Condition c{a[0], *op, std::move(*expected)};
  if (a.size() == 4) {
    const std::optional<float> tol = parseFloat(a[3]);
    if (!tol || *tol < 0) {
      error = "a tolerance is a number of 0 or more, not " + std::string(a[3]);
      return std::nullopt;
    }
    c.tolerance = *tol;
  }
  return c;
}

// Whether the condition holds now, with the field's value in actual; nothing when it cannot be judged.
std::optional<bool> holds(Scene& scene, const Condition& c, std::string& actual, std::string& error) {
  std::optional<Slot> slot = resolveSlot(scene, c.field, error);
  if (!slot) return std::nullopt;
  const ScriptValue value = slot->read();
  actual = formatValue(value);
  const std::optional<bool> held = compareValues(value, c.op, c.expected, c.tolerance, error);
  if (!held) error = std::string(c.field) + ": " + error;
  return held;
}

// How long a wait may play when the script gives no longest wait, seconds.
constexpr double kDefaultLongestWait = 60;
}  // namespace

CommandResult CommandInterpreter::expectField(Args a) {
  if (a.size() < 3) return CommandResult::error("usage: expect Class.field OP VALUE [TOL]");
  std::string error, actual;
  const std::optional<Condition> c = conditionOf(a, error);
  if (!c) return CommandResult::error(error);
  const std::optional<bool> held = holds(session_.scene(), *c, actual, error);
  if (!held) return CommandResult::error(error);
  return judged(*held, actual);
}

CommandResult CommandInterpreter::wait(Args a) {
  double longest = kDefaultLongestWait;
  if (a.size() >= 5 && a[a.size() - 2] == "max") {
    const std::optional<float> s = parseFloat(a.back());
    if (!s || *s < 0 || *s > kLongestRun)
      return CommandResult::error("wait's max takes seconds from 0 to " + formatFloat(kLongestRun) + ", not " +
                                  std::string(a.back()));
    longest = *s;
    a = a.first(a.size() - 2);
  }
  if (a.size() != 3 && a.size() != 4) return CommandResult::error("usage: wait Class.field OP VALUE [TOL] [max SECONDS]");
  std::string error, actual;
  const std::optional<Condition> c = conditionOf(a, error);
  if (!c) return CommandResult::error(error);
  // Frames at the frame step, as run plays them, until the condition holds or the longest wait is over. An
  // object that is not there yet (a ship still to come, a panel still to open) is waited for as well; one
  // that never came makes the line an error with the reason.
  for (double waited = 0;;) {
    error.clear();
    const std::optional<bool> held = holds(session_.scene(), *c, actual, error);
    if (held && *held) return CommandResult::ok();
    const float dt = session_.backend().frameTime();
    if (dt <= 0 || waited + dt * 0.5 > longest) {
      const std::string after = " after " + formatFloat(waited) + " s";
      return held ? CommandResult::fail(actual + after) : CommandResult::error(error + after);
    }
    // the frame plays the very time counted: the windowed clock restarts on every reading
    if (!session_.frame(dt)) return CommandResult::error("the game was closed");
    waited += dt;
  }
}

CommandResult CommandInterpreter::expectPref(Args a) {
  if (a.size() != 2 && a.size() != 3)
    return CommandResult::error("usage: expect pref KEY OP VALUE | expect pref KEY exists | expect pref KEY missing");
  auto quoted = parseQuoted(a[0]);
  const std::string key = quoted ? *quoted : std::string(a[0]);
  const PrefStore& prefs = session_.store();
  const std::optional<ScriptValue> stored = storedValue(prefs, key);
  const std::string actual = stored ? formatValue(*stored) : "missing";
  if (a.size() == 2) {
    if (a[1] != "exists" && a[1] != "missing")
      return CommandResult::error("expect pref KEY takes exists, missing or OP VALUE, not " + std::string(a[1]));
    return judged(stored.has_value() == (a[1] == "exists"), actual);
  }
  std::string error;
  const std::optional<CompareOp> op = opOf(a[1], error);
  if (!op) return CommandResult::error(error);
  const std::optional<ScriptValue> expected = valueOf(a[2], error);
  if (!expected) return CommandResult::error(error);
  if (!std::holds_alternative<Number>(*expected) && !std::holds_alternative<std::string>(*expected))
    return CommandResult::error("the store keeps integers, floats and \"strings\", not " + std::string(a[2]));
  // A key that is missing, or holds another type than the script expects, fails rather than reading as 0.
  if (!stored) return CommandResult::fail(actual);
  const std::optional<bool> held = compareValues(*stored, *op, *expected, -1, error);
  if (!held) return CommandResult::fail(actual);
  return judged(*held, actual);
}

CommandResult CommandInterpreter::expectPresence(Args a, bool wanted) {
  Scene& scene = session_.scene();
  const std::string_view path = a[0];
  bool present = false;
  std::string error;
  if (path.starts_with('@')) {
    // The reference itself must be understood; what it holds may be missing.
    GameObject* o = nullptr;
    if (!resolveReference(scene, path.substr(1), o, error)) return CommandResult::error(error);
    present = o && o->activeInHierarchy();
  } else if (path.starts_with('#')) {
    present = scene.findWithTag(path.substr(1)) != nullptr;
  } else {
    present = scene.find(path) != nullptr;
  }
  return judged(present == wanted, present ? "exists" : "missing");
}

CommandResult CommandInterpreter::expectCount(Args a) {
  if (a.size() != 3) return CommandResult::error("usage: expect count TAG OP N");
  std::string error;
  const std::optional<CompareOp> op = opOf(a[1], error);
  if (!op) return CommandResult::error(error);
  const std::optional<int> n = parseInt(a[2]);
  if (!n) return CommandResult::error("a count is a whole number, not " + std::string(a[2]));
  std::vector<GameObject*> found;
  session_.scene().findAllWithTag(a[0], found);
  const ScriptValue actual = Number{double(found.size()), Number::Width::integer};
  const std::optional<bool> held = compareValues(actual, *op, Number{double(*n), Number::Width::integer}, 0, error);
  return judged(held.value_or(false), formatValue(actual));
}

CommandResult CommandInterpreter::expectMessage(Args a) {
  if (a.size() != 1) return CommandResult::error("usage: expect message \"TEXT\"");
  const std::optional<std::string> text = parseQuoted(a[0]);
  if (!text) return CommandResult::error("expect message takes a \"quoted text\", not " + std::string(a[0]));
  Scene& scene = session_.scene();
  bool seen = false;
  std::string shown;
  for (const std::string& m : scene.messages()) {
    seen = seen || m == *text;
    shown += (shown.empty() ? "" : ", ") + quote(m);
  }
  scene.clearMessages();
  return judged(seen, shown.empty() ? "no message" : shown);
}

}  // namespace ballast
